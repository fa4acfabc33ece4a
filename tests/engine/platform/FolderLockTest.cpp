/*
 * Exercises a folder lock through two objects in one process, through a forked child that is
 * killed while it holds the lock, and on a folder that does not exist. The fixture gives each test
 * an empty folder named after the process id and removes it afterwards.
 */
#include "engine/platform/FolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using Outcome = eng::FolderLock::Outcome;

class FolderLockTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Folder = fs::temp_directory_path() / ("nclient-folder-lock-" + std::to_string(::getpid()));
        // A folder left by an earlier run with the same process id could bring its lock file
        // along, so it goes first.
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder);
    }
    void TearDown() override { fs::remove_all(m_Folder); }

    fs::path m_Folder;
    std::string m_Error;
};

TEST_F(FolderLockTest, ASecondLockOnTheFolderIsRefusedUntilTheFirstIsReleased) {
    eng::FolderLock first;
    eng::FolderLock second;
    ASSERT_EQ(first.Take(m_Folder.string(), m_Error), Outcome::Taken) << m_Error;
    EXPECT_TRUE(first.Held());
    EXPECT_TRUE(fs::exists(eng::FolderLock::LockFile(m_Folder.string())));
    EXPECT_EQ(second.Take(m_Folder.string(), m_Error), Outcome::InUse);
    EXPECT_FALSE(second.Held());
    first.Release();
    EXPECT_FALSE(first.Held());
    EXPECT_EQ(second.Take(m_Folder.string(), m_Error), Outcome::Taken) << m_Error;
    // The roles are now swapped: the object that released is refused while the other one holds the
    // lock.
    EXPECT_EQ(first.Take(m_Folder.string(), m_Error), Outcome::InUse);
}

TEST_F(FolderLockTest, TheLockOfAProcessThatDiesIsFreedWithIt) {
    // The pipe orders the two processes: the parent's read blocks until the child has written 'y'
    // or 'n', so the parent tries the lock only after the child's own attempt is over.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        eng::FolderLock held;
        std::string error;
        const char taken = held.Take(m_Folder.string(), error) == Outcome::Taken ? 'y' : 'n';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &taken, 1);
        ::pause();
        ::_exit(0);
    }
    char taken = 0;
    ASSERT_EQ(::read(ready[0], &taken, 1), 1);
    ASSERT_EQ(taken, 'y');
    eng::FolderLock lock;
    EXPECT_EQ(lock.Take(m_Folder.string(), m_Error), Outcome::InUse);
    // Killed, without any chance to release it: the system does.
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The wait above has collected the child, so its descriptors are closed before this retry.
    EXPECT_EQ(lock.Take(m_Folder.string(), m_Error), Outcome::Taken) << m_Error;
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(FolderLockTest, AFolderThatCannotHoldTheLockFileFailsNamingIt) {
    eng::FolderLock lock;
    const std::string missing = (m_Folder / "missing").string();
    EXPECT_EQ(lock.Take(missing, m_Error), Outcome::Failed);
    EXPECT_NE(m_Error.find(missing + "/.lock cannot be opened"), std::string::npos) << m_Error;
    EXPECT_FALSE(lock.Held());
}

}  // namespace

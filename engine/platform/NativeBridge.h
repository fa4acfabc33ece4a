#pragma once

#include "engine/platform/MainThreadQueue.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class PlatformConfig;

// The phone side of the application as the game's code reaches it: static methods and fields of named native
// classes, called with text arguments (numbers in decimal), and text messages that the native side sends to
// an operation of a named scene object. This machine has no native side: a call runs the handler installed
// for its class and method, else answers the configured "native.METHOD" text (empty by default). Every call
// is recorded. Messages are delivered on the main thread at the start of the next frame.
class NativeBridge {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<std::string(const Arguments&)>;

    struct Call {
        std::string className;
        std::string method;
        Arguments arguments;
    };

    explicit NativeBridge(const PlatformConfig* config) : m_Config(config) {}

    std::string CallStatic(std::string_view className, std::string_view method, Arguments arguments = {});
    // A static field; recorded as a call of the method "field:NAME" with no arguments.
    std::string GetStaticField(std::string_view className, std::string_view field);

    // What stands in for a native method on this machine.
    void SetHandler(std::string_view className, std::string_view method, Handler handler);
    bool HasHandler(std::string_view className, std::string_view method) const;

    // The values of a native text message: an answer with several values joins them with "|". Every
    // separator counts, so an empty message is one empty value and a trailing "|" adds an empty one.
    static std::vector<std::string_view> SplitValues(std::string_view message);
    // The call's argument at the index; the empty text past the end.
    static std::string Argument(const Arguments& arguments, std::size_t index) {
        return index < arguments.size() ? arguments[index] : std::string();
    }

    // Queues the text for the operation of the active scene object of that name (its first component that
    // answers it with a text). A message that finds no object or no receiver is logged and dropped.
    void SendMessage(std::string objectName, std::string operation, std::string text);

    const std::vector<Call>& Calls() const { return m_Calls; }
    // The calls of one method, in order.
    std::vector<Call> CallsOf(std::string_view method) const;
    void ClearCalls() { m_Calls.clear(); }

private:
    void Deliver(const std::string& objectName, const std::string& operation, const std::string& text);

    const PlatformConfig* m_Config;
    std::map<std::pair<std::string, std::string>, Handler, std::less<>> m_Handlers;
    std::vector<Call> m_Calls;
    MainThreadQueue m_Queue;
};

}  // namespace eng

#pragma once

// An entry of the snapshot sender's queue.
class ISender {
public:
    virtual ~ISender() = default;
};

// A host for the window callbacks that records what the library asks of it.
#pragma once

#include <cstdint>
#include <vector>

#include "OvAusb.h"

namespace ausbtest {

// One host for the whole test program: the library keeps the table's address for good.
class RecordingHost {
public:
    RecordingHost();
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    // Clears the counters and switches, and hands the table to the library.
    RecordingHost& Reset();

    FensterDBCallbacks* Table() { return &m_table; }
    void* NewPartObject();

    int madeParts = 0;
    int freedParts = 0;
    int releasedObjects = 0;
    int searches = 0;
    bool failMake = false;
    bool keepObjects = true;  // the host takes the engine objects the library releases

private:
    FensterDBCallbacks m_table{};
};

RecordingHost& Host();

}  // namespace ausbtest

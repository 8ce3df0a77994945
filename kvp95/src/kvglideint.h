// What the Glide back-end's parts share: the hardware description Glide reports, the state
// set when a display opens, the row count transfers flip against, the linear frame buffer.
#pragma once
#include <cstdint>

struct kvGrBoardConfig {
    int32_t type;   // 1: Voodoo Rush
    int32_t fbRam;  // frame-buffer memory in megabytes
    int32_t more[9];
};
struct kvGrHwConfig {
    int32_t boards;
    kvGrBoardConfig board[4];
};

struct kvGrLfbInfo {
    int32_t size;  // 20 in the 32-bit layout the board's library reads; sizeof here
    void* lfbPtr;
    uint32_t strideInBytes;
    int32_t writeMode;
    int32_t origin;
};

// The board's state after its display is opened.
void kvGlideOpenState();
// Rows are flipped against this count: 480 before a display is open, 768 afterwards.
int32_t kvGlideFlipRows();
int kvGlideInitialised();

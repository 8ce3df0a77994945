// The Glide texture cache: fixed slots of board texture memory, least recently used first out.
// A texture (optionally paired with a second 8-bit texture) is downloaded with its level chain
// on first use and made current on texture unit 0.
#include <cstdlib>
#include <cstring>

#include "kvbackend.h"
#include "kvcore.h"
#include "kvglide.h"
#include "kvglidetex.h"
#include "kvlinedraw.h"

namespace kvglidetex {
constexpr uint32_t kSlotBytes = 87384;
constexpr uint32_t kTwoMiB = 0x200000;

struct Entry {
    float sScale, tScale;
    kvGrTexInfo info;
    const kvTexPixelBlock* block;
    uint32_t blockId;
    const kvTexPixelBlock* second;
    uint32_t secondId;
    const uint32_t* palette;
    uint32_t address;
    int32_t smallerSide;
    Entry* next;
    Entry* prev;
};

Entry* g_head = nullptr;
Entry* g_tail = nullptr;
int32_t g_slotsUsed = 0;
int32_t g_slotsAvailable = -1;  // -1: texture memory not asked yet
uint32_t g_nextAddress = 0;
uint32_t* g_freeAddresses = nullptr;  // slots of forgotten entries, used again first
int32_t g_freeCount = 0, g_freeCap = 0;
const kvTexPixelBlock* g_lastBlock = nullptr;
const kvTexPixelBlock* g_lastSecond = nullptr;
uint32_t g_lastId = 0, g_lastSecondId = 0;
float g_lastS = 0, g_lastT = 0;

void Unlink(Entry* e) {
    (e->prev ? e->prev->next : g_head) = e->next;
    (e->next ? e->next->prev : g_tail) = e->prev;
    e->next = e->prev = nullptr;
}

void PushFront(Entry* e) {
    e->prev = nullptr;
    e->next = g_head;
    if (g_head) g_head->prev = e;
    g_head = e;
    if (!g_tail) g_tail = e;
}

bool Matches(const Entry* e, const kvTexPixelBlock* b, const kvTexPixelBlock* second) {
    return e->block == b && e->blockId == b->id && e->second == second &&
           (!second || e->secondId == second->id);
}

void ForgetLastIf(const kvTexPixelBlock* b) {
    if (g_lastBlock == b || g_lastSecond == b) g_lastBlock = g_lastSecond = nullptr;
}

bool KeepFreeAddress(uint32_t address) {
    if (g_freeCount == g_freeCap) {
        const int32_t cap = g_freeCap ? g_freeCap * 2 : 16;
        auto* grown = static_cast<uint32_t*>(std::realloc(g_freeAddresses, sizeof(uint32_t) * cap));
        if (!grown) return false;
        g_freeAddresses = grown;
        g_freeCap = cap;
    }
    g_freeAddresses[g_freeCount++] = address;
    return true;
}

// The next slot address, or ~0 when every slot is in use.
uint32_t NewSlot() {
    if (g_slotsAvailable < 0) {
        const uint32_t lo = grTexMinAddress(0), hi = grTexMaxAddress(0);
        g_slotsAvailable = hi >= lo ? static_cast<int32_t>((hi - lo + 8) / kSlotBytes) : 0;
        if (hi - lo > kTwoMiB && g_slotsAvailable > 0) --g_slotsAvailable;
        g_nextAddress = lo;
    }
    if (g_freeCount > 0) return g_freeAddresses[--g_freeCount];
    if (g_slotsUsed >= g_slotsAvailable) return ~0u;
    uint32_t a = g_nextAddress;
    // A download never straddles the 2 MiB boundary of the board's texture memory.
    if (a < kTwoMiB && a + kSlotBytes > kTwoMiB) a = kTwoMiB;
    g_nextAddress = a + kSlotBytes;
    ++g_slotsUsed;
    return a;
}

int32_t Log2Of(int32_t v) {
    int32_t n = 0;
    while ((1 << (n + 1)) <= v) ++n;
    return n;
}
}  // namespace kvglidetex

int kvGlideTexLayout(int32_t log2Width, int32_t log2Height, int32_t levels, int paired, kvGlideTexPlan* out) {
    int32_t w = 1 << log2Width, h = 1 << log2Height, skip = 0;
    while (w > 256 || h > 256) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
        ++skip;
    }
    if (levels < skip) return 0;
    if (paired && w > 128) w /= 2;
    out->skip = skip;
    out->width = w;
    out->height = h;
    if (w >= h) {
        const int32_t r = w / h;
        out->aspect = r == 1 ? 3 : r == 2 ? 2 : r == 4 ? 1 : 0;
        out->sScale = 256;
        out->tScale = r >= 8 ? 32.0f : 256.0f / static_cast<float>(r);
    } else {
        const int32_t r = h / w;
        out->aspect = r == 2 ? 4 : r == 4 ? 5 : 6;
        out->tScale = 256;
        out->sScale = r >= 8 ? 32.0f : 256.0f / static_cast<float>(r);
    }
    const int32_t longer = w > h ? w : h, shorter = w > h ? h : w;
    out->largeLod = 8 - kvglidetex::Log2Of(longer);
    // The chain ends where the block's levels end, never past the data it holds.
    int32_t chain = kvglidetex::Log2Of(shorter);
    if (levels - skip < chain) chain = levels - skip;
    out->smallLod = out->largeLod + chain;
    out->smallerSide = shorter;
    return 1;
}

namespace kvglidetex {
// Downloads the chain into a slot and returns its entry at the front of the list.
Entry* Download(const kvTexPixelBlock* b, const kvTexPixelBlock* second) {
    kvGlideTexPlan plan;
    if (!kvGlideTexLayout(b->log2Width, b->log2Height, b->levels, second != nullptr, &plan)) return nullptr;
    uint8_t* interleaved = nullptr;
    if (second) {
        interleaved = static_cast<uint8_t*>(kvAllocZeroed("???", 99999, kSlotBytes, "", 0, "", 0));
        if (!interleaved) return nullptr;
    }
    Entry* e = nullptr;
    uint32_t address = NewSlot();
    if (address == ~0u) {  // every slot taken: the least recently used gives its slot up
        e = g_tail;
        if (!e) {
            std::free(interleaved);
            return nullptr;
        }
        Unlink(e);
        address = e->address;
    } else {
        e = kvNew<Entry>();
        if (!e) {
            std::free(interleaved);
            KeepFreeAddress(address);
            return nullptr;
        }
    }
    *e = Entry{};
    e->sScale = plan.sScale;
    e->tScale = plan.tScale;
    e->info = {plan.smallLod, plan.largeLod, plan.aspect, second ? kvGrTexFmtAP88 : kvGrTexFmtP8,
               b->level[plan.skip].texels};
    if (second) {
        // Index of the first texture in the low byte, the second texture's byte above it.
        uint8_t* out = interleaved;
        int32_t w = plan.width, h = plan.height;
        for (int32_t lv = plan.skip; lv <= b->levels && w >= 1 && h >= 1; ++lv) {
            const int32_t srcW = 1 << (b->log2Width - lv);
            const int32_t secondLv = lv <= second->levels ? lv : second->levels;
            const int32_t secW = 1 << (second->log2Width - secondLv), secH = 1 << (second->log2Height - secondLv);
            const size_t bytes = static_cast<size_t>(w) * h * 2;
            if (static_cast<size_t>(out - interleaved) + bytes > kSlotBytes) break;
            for (int32_t y = 0; y < h; ++y)
                for (int32_t x = 0; x < w; ++x) {
                    const int32_t sx = x * (srcW / w);
                    *out++ = b->level[lv].texels[y * srcW + sx];
                    *out++ = second->level[secondLv].texels[(y % secH) * secW + (sx % secW)];
                }
            if (w == 1 && h == 1) break;
            w = w > 1 ? w / 2 : 1;
            h = h > 1 ? h / 2 : 1;
        }
        e->info.data = interleaved;
    }
    e->block = b;
    e->blockId = b->id;
    e->second = second;
    e->secondId = second ? second->id : 0;
    e->palette = b->level[0].palette;
    e->address = address;
    e->smallerSide = plan.smallerSide;
    PushFront(e);
    grTexDownloadMipMap(0, address, kvGrMipMapBoth, &e->info);
    // The board holds its own copy now.
    if (interleaved) e->info.data = nullptr;
    std::free(interleaved);
    return e;
}
}  // namespace kvglidetex

int kvGlideBindTexture(const kvTexPixelBlock* block, const kvTexPixelBlock* second, float* sScaleOut,
                       float* tScaleOut) {
    using namespace kvglidetex;
    if (!block || block->tag != kvTexBlockTag) return 0;
    if (block == g_lastBlock && block->id == g_lastId && second == g_lastSecond &&
        (!second || second->id == g_lastSecondId)) {
        if (sScaleOut) *sScaleOut = g_lastS;
        if (tScaleOut) *tScaleOut = g_lastT;
        return 1;
    }
    Entry* e = g_head;
    while (e && !Matches(e, block, second)) e = e->next;
    if (e) {
        Unlink(e);
        PushFront(e);
    } else if (!(e = Download(block, second))) {
        return 0;
    }
    const int32_t filter = e->smallerSide > 8 ? kvGrFilterBilinear : kvGrFilterPoint;
    grTexFilterMode(0, filter, filter);
    grTexSource(0, e->address, kvGrMipMapBoth, &e->info);
    grTexDownloadTable(0, kvGrTexTablePalette, e->palette);
    g_lastBlock = block;
    g_lastId = block->id;
    g_lastSecond = second;
    g_lastSecondId = second ? second->id : 0;
    g_lastS = e->sScale;
    g_lastT = e->tScale;
    if (sScaleOut) *sScaleOut = e->sScale;
    if (tScaleOut) *tScaleOut = e->tScale;
    return 1;
}

void kvGlideForgetTexture(const kvTexPixelBlock* block) {
    using namespace kvglidetex;
    if (!block) return;
    for (Entry* e = g_head; e;) {
        Entry* next = e->next;
        if ((e->block == block && e->blockId == block->id) || (e->second == block && e->secondId == block->id)) {
            Unlink(e);
            KeepFreeAddress(e->address);  // on failure the slot stays unused
            std::free(e);
        }
        e = next;
    }
    ForgetLastIf(block);
}

void kvGlideClearTextures() {
    using namespace kvglidetex;
    while (g_head) {
        Entry* e = g_head;
        Unlink(e);
        std::free(e);
    }
    g_slotsUsed = 0;
    g_slotsAvailable = -1;
    g_freeCount = 0;
    g_lastBlock = g_lastSecond = nullptr;
}

int kvGlideCachedCount() {
    int n = 0;
    for (auto* e = kvglidetex::g_head; e; e = e->next) ++n;
    return n;
}

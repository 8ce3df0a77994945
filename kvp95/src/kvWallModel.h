// Inside the wall intersector: the list, its wall nodes and shared points, and the outline
// operations (hide, move, free, tidy, unify, containment) that resolving two walls uses.
#pragma once
#include <cstdint>

#include "kvwall.h"

struct kvWallNode;

// A point shared between walls; reference counted by the corner and split point slots that
// hold it. Points live until their list is freed.
struct kvWallPnt {
    float x, y;
    int32_t refs;
    kvWallNode* wall1;
    kvWallNode* wall2;
    int32_t index;
    int32_t wallIdx1, wallIdx2;
};

// The split points of one side, in order from the side's first corner. Small sides keep
// their points inline so that adding a wall costs no heap work in the common case.
struct kvWallSide {
    static constexpr int32_t kInline = 6;
    kvWallPnt** pts;
    int32_t cnt, cap;
    kvWallPnt* inl[kInline];
};

struct kvWallNode {
    kvWallPnt* c[4];
    kvWallSide side[4];
    float outer[4];     // min x, min y, max x, max y grown by 0.001
    float inner[4];     // shrunk by 0.001
    uint32_t value;
    int32_t index;
    int32_t flags;      // bit k: side k has a visible piece; bit 4+k: its first piece is
    bool inList;
    kvWallNode* prev;
    kvWallNode* next;
};

struct kvWallPntChunk;
struct kvWallNodeChunk;

struct kvwalllisttyp {
    kvWallNode* first;
    kvWallNode* last;
    kvWallPntChunk* pntChunks;      // every point made for this list, in creation order
    int32_t dirty;
    int32_t wallCnt, pntCnt, segIndCnt;
    kvWallNodeChunk* nodeChunks;
    kvWallNode* freeNodes;          // nodes ready for reuse
    kvWallNode* removed;            // nodes taken out during the running add (freed after it)
    struct kvWallVisit* visits;     // iterations in progress, moved on when their wall goes
};

// An iteration over the list that survives removal of the wall it stands on: it then stands
// on the successor and its next advance stays there.
struct kvWallVisit {
    kvWallNode* cur;
    bool onNext;
    kvWallVisit* outer;
};

struct kvWallV2 { float x, y; };

// ---- process-wide state ---------------------------------------------------------------------
int32_t kvWallVersion();

// ---- predicates ------------------------------------------------------------------------------
bool kvWallLeft(kvWallV2 p, kvWallV2 a, kvWallV2 b);
bool kvWallEq(kvWallV2 a, kvWallV2 b);
bool kvWallLeftOrOn(kvWallV2 p, kvWallV2 a, kvWallV2 b);
bool kvWallClearlyLeft(kvWallV2 p, kvWallV2 a, kvWallV2 b);
bool kvWallSameDir(kvWallV2 a, kvWallV2 b, kvWallV2 c);
bool kvWallSegCross(kvWallV2 a0, kvWallV2 a1, kvWallV2 b0, kvWallV2 b1);
inline kvWallV2 kvWallXY(const kvWallPnt* p) { return {p->x, p->y}; }
inline kvWallV2 kvWallCorner(const kvWallNode* w, int k) { return kvWallXY(w->c[k & 3]); }

// Offset quad of a wall: grown (sign +1) or shrunk (sign -1).
void kvWallOffsetQuad(const kvWallNode* w, int sign, kvWallV2 out[4]);

// ---- points and nodes -----------------------------------------------------------------------
kvWallPnt* kvWallNewPnt(kvwalllisttyp* list, float x, float y);
kvWallNode* kvWallNewNode(kvwalllisttyp* list);
void kvWallFreeNode(kvwalllisttyp* list, kvWallNode* w);
// Frees every point and node the list made.
void kvWallFreeStorage(kvwalllisttyp* list);
void kvWallComputeBoxes(kvWallNode* w);
// Unlinks the wall, releases its references and keeps the node until the add ends.
void kvWallRemove(kvwalllisttyp* list, kvWallNode* w);
// Releases every reference the wall holds (corners and split points) and empties its sides.
void kvWallReleaseAll(kvWallNode* w);
void kvWallAdvance(kvWallVisit* v);

// ---- outline operations ---------------------------------------------------------------------
void kvWallHide(kvWallNode* w, int k, kvWallPnt* p, kvWallPnt* q);
// Corner k becomes p and corner k+1 becomes q (null: stays); side k becomes hidden.
void kvWallMove(kvWallNode* w, int k, kvWallPnt* p, bool extendP, kvWallPnt* q, bool extendQ);
// Whether corner k may move; p and q are optional positions on sides k-1 and k.
bool kvWallFree(const kvWallNode* w, int k, const kvWallV2* p, const kvWallV2* q);
void kvWallTidy(kvWallNode* w);
void kvWallUnify(kvWallNode* w, const kvWallNode* v);
bool kvWallNoVisibleSide(const kvWallNode* w);
bool kvWallPieceVisible(const kvWallNode* w, int k, int piece);
bool kvWallBoxesApart(const float a[4], const float b[4]);

enum class kvWallRelation { Apart, WInsideN, NInsideW, Overlap };
// The add test (outer boxes, grown quad) or the re-check (inner boxes, shrunk quad).
kvWallRelation kvWallContain(const kvWallNode* w, const kvWallNode* n, bool recheck);

// ---- resolving a pair (the visit stands on e; keep is the new wall's keep flag) ---------------
void kvWallResolve(kvwalllisttyp* list, kvWallNode* e, kvWallNode* n, bool fromAdd,
                   kvWallVisit* visit, bool* keep, int depth);

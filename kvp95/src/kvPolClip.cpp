// Booleans of plan outlines: the parts of one polygon with holes covered by others, or the
// union of several, on the planar overlay.
#include <cstdlib>
#include <vector>

#include "kvoverlay.h"

namespace kvpolclip {
// Face classes of this operation.
constexpr int32_t kOutside = 0, kInHole = 1, kCovered = 3, kNoTestPoint = 12, kClockwise = 13;

struct Job {
    const kvpolholtyp* subject;
    const kvpolholtyp* clips;
    std::vector<int32_t> used;  // clip indices added to the overlay
    bool anyContour;
};

bool InContour(const kvpolholtyp& p, int32_t c, float x, float y) {
    return p.conturs[c] && kvovl::PointInPoly(p.conturs[c], p.counts[c], 2, x, y);
}

void Classify(const Job& job) {
    for (kvovl::Face& f : kvovl::Ov().faces) {
        f.index[0] = f.index[1] = -1;
        if (!f.hasTest) { f.cls = kNoTestPoint; continue; }
        if (!f.bounded) { f.cls = kClockwise; continue; }
        const float x = f.tx, y = f.ty;
        bool inSubject = true, hole = false;
        if (job.subject) {
            inSubject = job.subject->count > 0 && InContour(*job.subject, 0, x, y);
            for (int32_t c = 1; inSubject && !hole && c < job.subject->count; ++c) hole = InContour(*job.subject, c, x, y);
        }
        int32_t clip = -1;
        for (int32_t k : job.used) {
            const kvpolholtyp& p = job.clips[k];
            if (job.anyContour) {
                for (int32_t c = 0; c < p.count; ++c)
                    if (InContour(p, c, x, y)) { clip = k; break; }
                continue;
            }
            if (p.count > 0 && InContour(p, 0, x, y)) {
                clip = k;
                for (int32_t c = 1; !hole && c < p.count; ++c) hole = InContour(p, c, x, y);
                break;
            }
        }
        if (!inSubject || clip < 0) f.cls = kOutside;
        else if (hole) f.cls = kInHole;
        else {
            f.cls = kCovered;
            f.index[0] = clip;
        }
    }
}

void Box(const kvpolholtyp& p, float b[4], bool* any) {
    for (int32_t c = 0; c < p.count; ++c)
        for (int32_t i = 0; p.conturs[c] && i < p.counts[c]; ++i) {
            const float x = p.conturs[c][2 * i], y = p.conturs[c][2 * i + 1];
            if (!*any) { b[0] = b[2] = x; b[1] = b[3] = y; *any = true; continue; }
            if (x < b[0]) b[0] = x;
            if (x > b[2]) b[2] = x;
            if (y < b[1]) b[1] = y;
            if (y > b[3]) b[3] = y;
        }
}

// Adds the contours of at least three points.
void AddContours(const kvpolholtyp& p) {
    if (!p.conturs || !p.counts) return;
    for (int32_t c = 0; c < p.count; ++c) {
        if (p.counts[c] < 3 || !p.conturs[c]) continue;
        const kvpolholtyp one{1, &p.conturs[c], &p.counts[c]};
        kvovl::OverlayAddContours(&one, 2);
    }
}

}  // namespace kvpolclip

OVVISU_API int kvClipPolHolAgainstPolHols2(const kvpolholtyp* subject, int32_t clipCount,
                                           const kvpolholtyp* clips, int32_t separate,
                                           int32_t* resultCount, kvpolholtyp** result,
                                           kvClipDebugFn /*callback: kept by the caller only*/,
                                           int32_t anyContour) {
    if (!resultCount || !result) return 0;
    *result = nullptr;
    *resultCount = 0;
    if (clipCount <= 0 || !clips) return 0;
    kvovl::OverlayReset();
    kvpolclip::Job job{subject, clips, {}, anyContour != 0};
    float sb[4] = {0, 0, 0, 0};
    bool anyS = false;
    if (subject) {
        kvpolclip::Box(*subject, sb, &anyS);
        kvpolclip::AddContours(*subject);
    }
    for (int32_t k = 0; k < clipCount; ++k) {
        if (subject) {
            float cb[4] = {0, 0, 0, 0};
            bool anyC = false;
            kvpolclip::Box(clips[k], cb, &anyC);
            if (!anyS || !anyC || cb[0] > sb[2] || sb[0] > cb[2] || cb[1] > sb[3] || sb[1] > cb[3]) continue;
        }
        job.used.push_back(k);
        kvpolclip::AddContours(clips[k]);
    }
    using namespace kvovl;
    bool ok = OverlayIntersectAll() && OverlayLinkVertices() && OverlayTraceFaces();
    if (ok) {
        OverlayFaceTestPoints();
        kvpolclip::Classify(job);
        OverlayBlockEdges([&](const Face& a, const Face& b) {
            if (separate && a.index[0] != b.index[0]) return false;
            const int32_t ca = a.cls == kvpolclip::kInHole ? kvpolclip::kOutside : a.cls;
            const int32_t cb = b.cls == kvpolclip::kInHole ? kvpolclip::kOutside : b.cls;
            return ca == cb;
        });
        ok = OverlayTraceFaces();
    }
    if (ok) {
        OverlayFaceTestPoints();
        kvpolclip::Classify(job);
        ok = OverlayCollectPolHols({kvpolclip::kCovered}, false, kvpolclip::kInHole, resultCount, result);
    }
    OverlayFree();
    if (!ok) {
        kvFreePolHols2D(*resultCount, result);
        *result = nullptr;
        *resultCount = 0;
        return 0;
    }
    return 1;
}

OVVISU_API int kvClipPolHolAgainstPolHols(const kvpolholtyp* subject, int32_t clipCount,
                                          const kvpolholtyp* clips, int32_t separate,
                                          int32_t* resultCount, kvpolholtyp** result,
                                          kvClipDebugFn callback) {
    return kvClipPolHolAgainstPolHols2(subject, clipCount, clips, separate, resultCount, result,
                                       callback, 0);
}

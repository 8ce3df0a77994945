#include "Segmentloecher.h"

#include <algorithm>
#include <cmath>

#include "Segment.h"

tSegmentLochSchnitt* tSegmentLochSchnitt::Init(double a, double b) {
    if (std::fabs(a - b) < 0.00025) return nullptr;
    auto* s = new tSegmentLochSchnitt;
    s->Start = std::min(a, b);
    s->Ende = std::max(a, b);
    return s;
}

tSegmentLochSchnitte::tSegmentLochSchnitte(const tkvSegment& segment) : TSortedCollection(true, 20, 20), dasSegment(&segment) {
    const tV2 a = segment.gp(0), b = segment.gp(1);
    tV2 d{b.x - a.x, b.y - a.y};
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l > 0) d.x /= l, d.y /= l;
    dieNormale = {-d.y, d.x};
    derAbstand = a.x * dieNormale.x + a.y * dieNormale.y;
}

int32_t tSegmentLochSchnitte::Compare(void* a, void* b) {
    const double sa = static_cast<tSegmentLochSchnitt*>(static_cast<TBPObject*>(a))->Start;
    const double sb = static_cast<tSegmentLochSchnitt*>(static_cast<TBPObject*>(b))->Start;
    return sa < sb ? -1 : sa > sb ? 1 : 0;
}

float tSegmentLochSchnitte::Position(const tV2& p) const {
    const tV2 a = dasSegment->gp(0), b = dasSegment->gp(1);
    const float l = V2Abstand(a, b);
    if (l <= 0) return 0;
    const float t = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / l;
    return std::clamp(t, 0.0f, l);
}

float tSegmentLochSchnitte::Abstand(const tV2& p) const {
    return std::fabs(p.x * dieNormale.x + p.y * dieNormale.y - derAbstand);
}

void tSegmentLochSchnitte::TesteLoch(const std::vector<tV2>& umriss) {
    if (umriss.empty()) return;
    tV2 vorher = umriss.back();
    for (const tV2& p : umriss) {
        if (Abstand(vorher) < 0.002f && Abstand(p) < 0.002f) {
            tSegmentLochSchnitt* s = tSegmentLochSchnitt::Init(Position(vorher), Position(p));
            if (s) {
                const int32_t vorherAnzahl = Count;
                Insert(static_cast<TBPObject*>(s));
                if (Count == vorherAnzahl) delete s;   // same start: not taken
            }
        }
        vorher = p;
    }
}

void tSegmentLochSchnitte::Zusammenfassen() {
    if (Count == 0) return;
    tSegmentLochSchnitt* p = Schnitt(0);
    for (int32_t i = 1; i < Count;) {
        tSegmentLochSchnitt* s = Schnitt(i);
        if (p->Ende >= s->Start) {
            p->Ende = std::max(static_cast<float>(p->Ende), static_cast<float>(s->Ende));
            AtFree(i);
        } else {
            p = s;
            ++i;
        }
    }
}

#include "Segmentloecher.h"

#include <algorithm>
#include <cmath>

#include "Kontur.h"
#include "RoomWallAdder.h"
#include "Segment.h"

namespace segmentloecher_intern {

// Zero steps in a clip profile would divide by zero where the cladding meets the profile.
double NichtNull(double d) { return d == 0 ? 0.000001 : d; }

// The cladding of one interval under a clip profile (kind 2): from the bottom up to the profile,
// its ends moved inwards to where the profile rises above the bottom.
class tProfilVerkleidung {
public:
    tProfilVerkleidung(const tkvSegment& s, const tClipObjekt& c, float unten, float oben, float wandOben, float su,
                       float sv)
        : seg_(s), clip_(c), unten_(unten), oben_(oben), wandOben_(wandOben), su_(su), sv_(sv),
          n_(c.Anzahl()), basis_(s.MeinNiveau(0)) {
        a_ = s.gp(0);
        const tV2 b = s.gp(1);
        l_ = V2Abstand(a_, b);
        d_ = l_ > 0 ? tV2{(b.x - a_.x) / l_, (b.y - a_.y) / l_} : tV2{};
    }

    // Adds the face of [s, e] to the adder; false when the profile leaves nothing above unten.
    bool Flaeche(tkvRoomWallAdder& adder, double s, double e) const {
        if (n_ < 2) return false;
        int32_t k0 = 0, k1 = n_ - 2;
        KAnfang(k0, s);
        KEnde(k1, e);
        if (k1 < k0) return false;
        const int32_t runden = 4 * n_ + 4;
        double hA = H(k0, s);
        for (int32_t r = 0; hA < unten_ && r < runden && k1 >= k0; ++r) {
            s = std::max(((unten_ - basis_ - Hk(k0)) * NichtNull(DL(k0)) / NichtNull(DH(k0)) + L(k0)) * l_, s) + 0.0005;
            KAnfang(k0, s);
            if (k1 < k0) return false;
            hA = H(k0, s);
        }
        double hB = 0;
        if (k1 >= k0) {
            hB = H(k1, e);
            for (int32_t r = 0; hB < unten_ && r < runden && k1 >= k0; ++r) {
                e = std::min(((unten_ - basis_ - Hk(k1)) * NichtNull(DL(k1)) / NichtNull(DH(k1)) + L(k1)) * l_, e) -
                    0.0005;
                KEnde(k1, e);
                hB = H(k1, e);
            }
        }
        if (k1 < k0) return false;
        const tV2 p1 = Punkt(s), p2 = Punkt(e);
        Eintragen(adder, p1, unten_);
        Eintragen(adder, p2, unten_);
        Eintragen(adder, p2, static_cast<float>(hB));
        for (int32_t k = k1; k > k0; --k) {
            tV2 p;
            clip_.pEx(seg_.gp(0), seg_.gp(1), p, k);
            Eintragen(adder, p, Hk(k) + basis_);
        }
        Eintragen(adder, p1, static_cast<float>(hA));
        return true;
    }

private:
    float L(int32_t k) const { return clip_.Lambdas[static_cast<size_t>(k)]; }
    float Hk(int32_t k) const { return clip_.Hoehen[static_cast<size_t>(k)]; }
    double DL(int32_t k) const { return static_cast<double>(L(k + 1)) - L(k); }
    double DH(int32_t k) const { return static_cast<double>(Hk(k + 1)) - Hk(k); }
    // The profile's height at distance x from the start, on its edge k.
    double H(int32_t k, double x) const { return Hk(k) + NichtNull(DH(k)) / NichtNull(DL(k)) * (x / l_ - L(k)) + basis_; }
    void KAnfang(int32_t& k0, double s) const {
        while (k0 < n_ - 1 && L(k0 + 1) * l_ < s) ++k0;
    }
    void KEnde(int32_t& k1, double e) const {
        k1 = n_ - 2;
        while (k1 > 0 && L(k1) * l_ > e) --k1;
    }
    tV2 Punkt(double t) const {
        return {a_.x + d_.x * static_cast<float>(t), a_.y + d_.y * static_cast<float>(t)};
    }
    void Eintragen(tkvRoomWallAdder& adder, const tV2& p, float z) const {
        z = std::clamp(z, unten_, oben_);
        adder.PunktHinzufuegen({p.x, p.y, z, V2Abstand(p, a_) / su_, (wandOben_ - z) / sv_});
    }

    const tkvSegment& seg_;
    const tClipObjekt& clip_;
    float unten_, oben_, wandOben_, su_, sv_;
    int32_t n_;
    float basis_;
    tV2 a_, d_;
    float l_ = 0;
};

}  // namespace segmentloecher_intern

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

void tkvSegment::SchneidendeLoecherVerkleiden(tkvRoomWallAdder* adder, const std::vector<std::vector<tV2>>* loecher,
                                              int32_t materialIndex, float unten, float oben) const {
    if (!adder || !loecher || loecher->empty()) return;
    tSegmentLochSchnitte schnitte(*this);
    const tClipObjekt* clip = dieLochClipDaten ? dieLochClipDaten : dieSchnittClipDaten ? dieSchnittClipDaten : dieClipDaten;
    const int32_t art = clip ? clip->Art : 1;
    if (art == 0) return;   // clipped away: nothing of the wall shows
    for (const std::vector<tV2>& umriss : *loecher) schnitte.TesteLoch(umriss);
    schnitte.Zusammenfassen();
    float su = 1, sv = 1;
    TexturSkalen(dieTexProps, su, sv);
    const tV2 a = gp(0), b = gp(1);
    const float l = V2Abstand(a, b);
    if (l <= 0) return;
    const tV2 d{(b.x - a.x) / l, (b.y - a.y) / l};
    const float wandOben = dieKontur() ? dieKontur()->WandOben() : MeinNiveau(4);
    const float vOff = (wandOben - oben) / sv;
    const float unteres = dasUntereNiveau();
    const uint32_t material = static_cast<uint32_t>(materialIndex < 0 ? 0 : materialIndex);
    const uint32_t element = static_cast<uint32_t>(EID.id);
    const tClipObjekt ohneClip;
    const segmentloecher_intern::tProfilVerkleidung profil(*this, clip ? *clip : ohneClip, unten, oben, wandOben, su,
                                                           sv);
    for (int32_t i = 0; i < schnitte.Count; ++i) {
        const double s = schnitte.Schnitt(i)->Start, e = schnitte.Schnitt(i)->Ende;
        if (art == 1) {
            const tV2 p1{a.x + d.x * static_cast<float>(s), a.y + d.y * static_cast<float>(s)};
            const tV2 p2{a.x + d.x * static_cast<float>(e), a.y + d.y * static_cast<float>(e)};
            adder->EinfacheWand(p1, p2, unten - unteres, oben - unteres, static_cast<float>(s) / su, vOff, su, sv);
            adder->AddRealRoomWall(material, d, false, unteres, element);
        } else if (art == 2 && profil.Flaeche(*adder, s, e)) {
            adder->AddRealRoomWall(material, d, false, 0, element);
        }
    }
}

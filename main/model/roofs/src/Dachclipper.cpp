#include "Dachclipper.h"

#include <algorithm>

#include "Geschoss.h"
#include "Polygonhilfen.h"

namespace dachclipper_intern {

// The clipper whose clipping with wall ids runs: the engine asks the wall-versus-roof relation
// through a plain callback, within the call, on the UI thread.
tovpDachclipper*& LaufenderClipper() {
    static tovpDachclipper* c = nullptr;
    return c;
}

// The contours as the engine's record of rings of (x, y) floats.
struct tRinge {
    std::vector<std::vector<float>> Punkte;
    std::vector<float*> Zeiger;
    std::vector<int32_t> Anzahlen;
    int32_t Summe = 0;
    tRinge(const std::vector<std::vector<tV2>>& konturen, size_t n) {
        n = std::min(n, konturen.size());
        Punkte.resize(n);
        for (size_t i = 0; i < n; ++i) {
            for (const tV2& p : konturen[i]) Punkte[i].insert(Punkte[i].end(), {p.x, p.y});
            Zeiger.push_back(Punkte[i].data());
            Anzahlen.push_back(static_cast<int32_t>(konturen[i].size()));
            Summe += Anzahlen.back();
        }
    }
    kvpolholtyp Satz() { return {static_cast<int32_t>(Zeiger.size()), Zeiger.data(), Anzahlen.data()}; }
};

int32_t Wandregel(int32_t wandID, int32_t dachID) { return tovpDachclipper::WandGegenDach(wandID, dachID); }

// A point inside the polygon's first ring and inside none of the others.
bool ImPolygon(const tV2& p, int32_t ringe, float* const* punkte, const int32_t* anzahlen) {
    auto imRing = [&](int32_t r) {
        std::vector<tV2> ring(static_cast<size_t>(std::max(anzahlen[r], 0)));
        for (size_t i = 0; i < ring.size(); ++i) ring[i] = {punkte[r][2 * i], punkte[r][2 * i + 1]};
        return !ring.empty() && V2PunktImPolygon(p, ring.data(), static_cast<int32_t>(ring.size()) - 1);
    };
    if (ringe < 1 || !imRing(0)) return false;
    for (int32_t r = ringe - 1; r >= 1; --r)
        if (imRing(r)) return false;
    return true;
}

}  // namespace dachclipper_intern

tDachgriffe::tDachgriffe(const Dachliste& l) {
    for (int32_t i = 0; i < l.count; ++i)
        if (l.handles && l.handles[i]) {
            Griffe.push_back(l.handles[i]);
            Hoehen.push_back(l.heights ? l.heights[i] : 0);
            IDs.push_back(l.roofs && l.roofs[i] ? l.roofs[i]->EID : 0);
        }
    Griffe.push_back(nullptr);
    IDs.push_back(0);
}

tovpDachclipper::tovpDachclipper(int32_t n) : kapazitaet_(std::max(n, 0)) {
    konturen_.reserve(static_cast<size_t>(kapazitaet_) + 1);
}

tovpDachclipper::~tovpDachclipper() {
    ErgebnisseLoeschen(true, true, true, true);
    if (dachclipper_intern::LaufenderClipper() == this) dachclipper_intern::LaufenderClipper() = nullptr;
}

bool tovpDachclipper::SetzeKontur(int32_t index, std::vector<tV2> punkte) {
    if (index < 0 || index > kapazitaet_) return false;
    if (konturen_.size() <= static_cast<size_t>(index)) konturen_.resize(static_cast<size_t>(index) + 1);
    konturen_[static_cast<size_t>(index)] = std::move(punkte);
    return true;
}

bool tovpDachclipper::InitFloorInEx(int32_t n) {
    wandKonturen_.assign(0, {});
    wandKonturen_.reserve(static_cast<size_t>(std::max(n, 0)) + 1);
    wandIDs_.clear();
    return true;
}

bool tovpDachclipper::SetzeKonturEX(int32_t index, std::vector<tV2> punkte, int32_t elementID) {
    if (index < 0) return false;
    if (wandKonturen_.size() <= static_cast<size_t>(index)) {
        wandKonturen_.resize(static_cast<size_t>(index) + 1);
        wandIDs_.resize(static_cast<size_t>(index) + 1, 0);
    }
    wandKonturen_[static_cast<size_t>(index)] = std::move(punkte);
    wandIDs_[static_cast<size_t>(index)] = elementID;
    return true;
}

void tovpDachclipper::ErgebnisseLoeschen(bool a, bool stuecke, bool b, bool kanten) {
    if (a) {
        kvFreePolHols2D(a_.Anzahl, &a_.Liste);
        a_ = {};
    }
    if (b) {
        kvFreePolHols2D(b_.Anzahl, &b_.Liste);
        b_ = {};
    }
    if (stuecke) {
        kvFreeRoofPols3D(anzahlStuecke_, &stuecke_);
        anzahlStuecke_ = 0, stuecke_ = nullptr;
    }
    if (kanten) {
        kvFreeLamHArrays(&kanten_, anzahlKanten_);
        anzahlKanten_ = 0, kanten_ = nullptr;
    }
}

bool tovpDachclipper::ClippeAnDaechernEX(const Dachliste& daecher, int32_t modus, float unten, float oben, bool wollA,
                                         bool wollDachstuecke, bool wollB, bool wollKanten) {
    ErgebnisseLoeschen(true, true, true, true);
    grundhoehe_ = unten, bandhoehe_ = oben - unten;
    return ClippeAnDaechernIntern(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, true);
}

bool tovpDachclipper::ClippeAnDaechernsegIDsEX(const Dachliste& daecher, int32_t modus, float unten, float oben,
                                               bool wollA, bool wollDachstuecke, bool wollB, bool wollKanten) {
    ErgebnisseLoeschen(true, true, true, true);
    grundhoehe_ = unten, bandhoehe_ = oben - unten;
    return ClippeAnDaechernInternsegIDs(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, true);
}

bool tovpDachclipper::ClippeAnDaechernIntern(const Dachliste& daecher, int32_t modus, bool wollA,
                                             bool wollDachstuecke, bool wollB, bool wollKanten, bool alleKonturen) {
    return Clippen(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, alleKonturen, tClipweg::Normal);
}

bool tovpDachclipper::ClippeAnDaechernInternOnly(const Dachliste& daecher, int32_t modus, bool wollA,
                                                 bool wollDachstuecke, bool wollB, bool wollKanten,
                                                 bool alleKonturen) {
    return Clippen(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, alleKonturen, tClipweg::NurDaecher);
}

bool tovpDachclipper::ClippeAnDaechernOnly(const Dachliste& daecher, int32_t modus, float unten, float oben,
                                           bool wollA, bool wollDachstuecke, bool wollB, bool wollKanten) {
    ErgebnisseLoeschen(true, true, true, true);
    grundhoehe_ = unten, bandhoehe_ = oben - unten;
    return ClippeAnDaechernInternOnly(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, true);
}

bool tovpDachclipper::ClippeAnDaechernInternsegIDs(const Dachliste& daecher, int32_t modus, bool wollA,
                                                   bool wollDachstuecke, bool wollB, bool wollKanten,
                                                   bool alleKonturen) {
    return Clippen(daecher, modus, wollA, wollDachstuecke, wollB, wollKanten, alleKonturen, tClipweg::MitIDs);
}

int32_t tovpDachclipper::WandGegenDach(int32_t wandID, int32_t dachID) {
    tovpDachclipper* c = dachclipper_intern::LaufenderClipper();
    return c ? c->WandregelFuer(wandID, dachID) : 0;
}

bool tovpDachclipper::Clippen(const Dachliste& daecher, int32_t modus, bool wollA, bool wollDachstuecke, bool wollB,
                              bool wollKanten, bool alleKonturen, tClipweg weg) {
    using namespace dachclipper_intern;
    ErgebnisseLoeschen(wollA, wollDachstuecke, wollB, wollKanten);
    AreaResultsLoeschen();
    const tDachgriffe d(daecher);
    // Without roofs (or without the roof library) the contours stand as they are.
    if (d.Leer() || konturen_.empty()) return true;
    tRinge ringe(konturen_, alleKonturen ? konturen_.size() : 1);
    const kvpolholtyp satz = ringe.Satz();
    tDachclipErgebnis a, b;
    int32_t nStuecke = 0, nKanten = 0;
    kvpolholtyp *la = nullptr, *lb = nullptr;
    kvroofpol3dtyp* stuecke = nullptr;
    kvlamhtyp* kanten = nullptr;
    bool ok = false;
    try {
        if (weg == tClipweg::MitIDs) {
            tRinge waende(wandKonturen_, wandKonturen_.size());
            kvroofcontourstyp extra{static_cast<int32_t>(waende.Zeiger.size()), waende.Zeiger.data(),
                                    waende.Anzahlen.data(), wandIDs_.data()};
            LaufenderClipper() = this;
            ok = kvGetRoofClippingsEx(d.Griffe.data(), d.Hoehen.data(), d.IDs.data(), grundhoehe_, bandhoehe_,
                                      modus == 2, modus == 1, &satz, &a.Art, &a.Anzahl, wollA ? &la : nullptr,
                                      &b.Art, &b.Anzahl, wollB ? &lb : nullptr, &nStuecke,
                                      wollDachstuecke ? &stuecke : nullptr, &nKanten, wollKanten ? &kanten : nullptr,
                                      nullptr, &extra, &Wandregel) != 0;
        } else {
            auto* clip = weg == tClipweg::NurDaecher ? &kvGetRoofOnlyClippings : &kvGetRoofClippings;
            ok = clip(d.Griffe.data(), d.Hoehen.data(), grundhoehe_, bandhoehe_, modus == 2, modus == 1,
                      &satz, &a.Art, &a.Anzahl, wollA ? &la : nullptr, &b.Art, &b.Anzahl,
                      wollB ? &lb : nullptr, &nStuecke, wollDachstuecke ? &stuecke : nullptr, &nKanten,
                      wollKanten ? &kanten : nullptr, nullptr) != 0;
        }
    } catch (...) {
        ok = false;
    }
    LaufenderClipper() = nullptr;
    // Edge tables that do not match the contours' points cannot be laid on the edges.
    const bool geclippt = (wollA && a.Art != 1) || (wollB && b.Art != 1);
    if (ok && kanten && geclippt && nKanten != ringe.Summe) {
        kvFreeLamHArrays(&kanten, nKanten);
        nKanten = 0;
    }
    if (!ok) {
        kvFreePolHols2D(a.Anzahl, &la);
        kvFreePolHols2D(b.Anzahl, &lb);
        kvFreeRoofPols3D(nStuecke, &stuecke);
        kvFreeLamHArrays(&kanten, nKanten);
        return true;   // a failed clipping leaves the contours standing
    }
    if (wollA) a_ = {a.Art, la ? a.Anzahl : 0, la};
    if (wollB) b_ = {b.Art, lb ? b.Anzahl : 0, lb};
    if (wollDachstuecke) anzahlStuecke_ = stuecke ? nStuecke : 0, stuecke_ = stuecke;
    if (wollKanten) anzahlKanten_ = kanten ? nKanten : 0, kanten_ = kanten;
    return true;
}

bool tovpDachclipper::Innerhalb(const tV2& p, bool mitB) const {
    const tDachclipErgebnis& e = mitB ? b_ : a_;
    if (e.Art == 1) {
        auto imRing = [&](const std::vector<tV2>& r) {
            return !r.empty() && V2PunktImPolygon(p, r.data(), static_cast<int32_t>(r.size()) - 1);
        };
        if (konturen_.empty() || !imRing(konturen_[0])) return false;
        for (size_t i = konturen_.size() - 1; i >= 1; --i)
            if (imRing(konturen_[i])) return false;
        return true;
    }
    if (e.Art != 2 || !e.Liste) return false;
    for (int32_t i = 0; i < e.Anzahl; ++i)
        if (dachclipper_intern::ImPolygon(p, e.Liste[i].count, e.Liste[i].conturs, e.Liste[i].counts)) return true;
    return false;
}

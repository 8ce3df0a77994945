#include "Lochmacher.h"

#include <algorithm>

#include "Fenster.h"
#include "Fensterhandle.h"
#include "Geschoss.h"
#include "RoomWallAdder.h"
#include "Segment.h"
#include "Tuerenverwalter.h"
#include "Urmauer.h"

namespace lochmacher_intern {

const tOeffnungsUmriss* Eintrag(const std::vector<tOeffnungsUmriss>& v, int32_t i) {
    return i >= 0 && i < static_cast<int32_t>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

// Per hole the extents of its inner and its outer outline; false when a hole lacks one.
bool BoxenBerechnen(const std::vector<tOeffnungsUmriss>& innen, const std::vector<tOeffnungsUmriss>& aussen,
                    std::vector<tOeffnungsbox>& boxen) {
    boxen.clear();
    if (innen.size() != aussen.size()) return false;
    auto ausdehnung = [](const tOeffnungsUmriss& u, float b[4]) {
        if (u.Punkte.empty()) return false;
        b[0] = b[2] = u.Punkte[0].x;
        b[1] = b[3] = u.Punkte[0].y;
        for (const tV2& p : u.Punkte)
            b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y), b[2] = std::max(b[2], p.x),
            b[3] = std::max(b[3], p.y);
        return true;
    };
    for (size_t i = 0; i < innen.size(); ++i) {
        tOeffnungsbox b;
        if (!ausdehnung(innen[i], b.Innen) || !ausdehnung(aussen[i], b.Aussen)) {
            boxen.clear();
            return false;
        }
        boxen.push_back(b);
    }
    return true;
}

}  // namespace lochmacher_intern

// ---- the common maker ----

tFTWLLochmacher::~tFTWLLochmacher() { Abmelden(); }

void tFTWLLochmacher::Abmelden() {
    for (tkvSegment* s : {daslSegment, dasrSegment})
        if (s) s->LochmacherWegMit(this);
    dieMauer = nullptr;
    daslSegment = dasrSegment = nullptr;
}

// Placing the maker registers it with its two faces, so it can never outlive their notice.
void tFTWLLochmacher::NeuePosition(tkvUrmauer* mauer, tkvSegment* links, tkvSegment* rechts, float position,
                                   bool seite) {
    Abmelden();
    if (!mauer || !links || !rechts) return;
    dieMauer = mauer;
    daslSegment = links;
    dasrSegment = rechts;
    diePosition = position;
    dieSeite = seite;
    tV2 d{mauer->derEndpunkt.x - mauer->derAnfangspunkt.x, mauer->derEndpunkt.y - mauer->derAnfangspunkt.y};
    V2Normiert(d, d);
    dieRichtung = seite ? d : tV2{-d.x, -d.y};
    links->InsertLochmacher(this);
    rechts->InsertLochmacher(this);
}

void tFTWLLochmacher::SegmentEntfernt(tkvSegment* segment) {
    if (segment == daslSegment || segment == dasrSegment) Abmelden();
}

// Unplaced, 0; otherwise the level an opening of this wall would have there. (Taken strictly,
// a side without a room would give 0 too: every hole in an outside wall of an upper storey
// would then sit at the ground's height instead of on its storey's floor.)
float tFTWLLochmacher::Niveau(int32_t k) const {
    return Platziert() ? OeffnungsNiveau(daslSegment, dasrSegment, dieMauer->dasGeschoss(), k) : 0;
}

// Each hole's outline as the face sees it: x runs along the axis (mirrored for the end-to-start
// side), y counts from the floor; the points sit on the face, half the thickness off the axis.
// seite (the face lies left of the axis) equal to the maker's side shows the outer outlines.
void tFTWLLochmacher::Loecherausschneiden(tkvSegment* segment, tkvRoomWallAdder& adder, int32_t, bool seite,
                                          const tV2& O, const tV2& D, float Ov, float Sh, float Sv, float B,
                                          float T) {
    if (!Platziert() || !segment || (segment != daslSegment && segment != dasrSegment)) return;
    const float sigma = dieSeite ? 1.0f : -1.0f;
    const bool aussen = dieSeite == seite;
    const tV2 d = dieRichtung;
    const float t = dieMauer->DieDicke();
    const tV2 normale = aussen ? tV2{-d.y, d.x} : tV2{d.y, -d.x};
    const tV2 versatz{normale.x * t / 2, normale.y * t / 2};
    tV2 achse{dieMauer->derEndpunkt.x - dieMauer->derAnfangspunkt.x, dieMauer->derEndpunkt.y - dieMauer->derAnfangspunkt.y};
    V2Normiert(achse, achse);
    const float boden = Niveau(1);
    for (int32_t i = 0; i < MachtNLoecher(false); ++i) {
        const tOeffnungsUmriss* u = aussen ? OeffnungenAussen(i) : OeffnungenInnen(i);
        if (!u || u->Punkte.size() < 3) continue;   // a hole the opening leaves empty
        adder.StarteNeueKontur(-1, 0, 0, SichtbaresLoch() ? std::min(t, u->Tiefe) : 0);
        for (const tV2& q : u->Punkte) {
            const float s = sigma * q.x * dieSkalierung + diePosition;
            const tV2 p{dieMauer->derAnfangspunkt.x + achse.x * s + versatz.x,
                        dieMauer->derAnfangspunkt.y + achse.y * s + versatz.y};
            const float z = boden + q.y;
            const float tu = ((p.x - O.x) * D.x + (p.y - O.y) * D.y) / Sh;
            adder.PunktHinzufuegen({p.x, p.y, z - B, tu, Ov + (T - z) / Sv});
        }
    }
}

// ---- doors ----

tTuerLochmacher::tTuerLochmacher(const tTuerDaten& daten, const tZargenInfo* zarge)
    : dieDaten(daten), dasZargenInfo(zarge) {
    BesorgeOeffnungsdaten();
}

void tTuerLochmacher::BesorgeOeffnungsdaten() {
    dieInnen.clear();
    dieAussen.clear();
    dieBoxen.clear();
    if (!dasZargenInfo) return;
    TuerUmrisseSkalieren(*dasZargenInfo, dieDaten, dieInnen, dieAussen);
    const bool innenSindInnen = dieDaten.NachInnen;
    const bool gut = innenSindInnen ? lochmacher_intern::BoxenBerechnen(dieInnen, dieAussen, dieBoxen)
                                    : lochmacher_intern::BoxenBerechnen(dieAussen, dieInnen, dieBoxen);
    if (!gut) dieInnen.clear(), dieAussen.clear();
}

void tTuerLochmacher::NeueBreite(float breite) {
    dieDaten.Breite = breite;
    BesorgeOeffnungsdaten();
}

int32_t tTuerLochmacher::MachtNLoecher(bool nurEines) const {
    if (nurEines) return 1;
    return dasZargenInfo ? dasZargenInfo->AnzahlOeffnungen() : 0;
}

// A door opening to the other side shows the frame's inner outlines on the inner face; a scaled
// copy that is missing falls back to the frame's own outline of that side.
const tOeffnungsUmriss* tTuerLochmacher::Umriss(bool zargeInnen, int32_t loch) const {
    if (const tOeffnungsUmriss* u = lochmacher_intern::Eintrag(zargeInnen ? dieInnen : dieAussen, loch)) return u;
    if (!dasZargenInfo) return nullptr;
    return lochmacher_intern::Eintrag(zargeInnen ? dasZargenInfo->dieInnen : dasZargenInfo->dieAussen, loch);
}

const tOeffnungsUmriss* tTuerLochmacher::OeffnungenInnen(int32_t loch) const { return Umriss(dieDaten.NachInnen, loch); }

const tOeffnungsUmriss* tTuerLochmacher::OeffnungenAussen(int32_t loch) const {
    return Umriss(!dieDaten.NachInnen, loch);
}

// ---- windows ----

tFensterLochmacher::tFensterLochmacher(const tFensterBau& fenster) : dasFenster(fenster) {
    const FensterErgebnis* e = fenster.Ergebnis.get();
    if (!e) return;
    for (uint32_t i = 0; i < e->anzahlOeffnungen; ++i) {
        dieInnen.push_back(e->oeffnungInnen ? FensterUmriss(e->oeffnungInnen[i]) : tOeffnungsUmriss{});
        dieAussen.push_back(e->oeffnungAussen ? FensterUmriss(e->oeffnungAussen[i]) : tOeffnungsUmriss{});
    }
}

void tFensterLochmacher::NeueBreite(float breite) {
    tFensterWerte w;
    if (FensterWerteHolen(dasFenster.Handle, w) && w.Breite() > 0) dieSkalierung = breite / w.Breite();
}

int32_t tFensterLochmacher::MachtNLoecher(bool nurEines) const {
    return nurEines ? 1 : static_cast<int32_t>(dieInnen.size());
}

const tOeffnungsUmriss* tFensterLochmacher::OeffnungenInnen(int32_t loch) const {
    return lochmacher_intern::Eintrag(dieInnen, loch);
}

const tOeffnungsUmriss* tFensterLochmacher::OeffnungenAussen(int32_t loch) const {
    return lochmacher_intern::Eintrag(dieAussen, loch);
}

// ---- making them ----

std::unique_ptr<tFTWLLochmacher> LochmacherFuerTuer(const uint8_t* daten) {
    if (!daten || !Tuerenverwalter()) return nullptr;
    tTuerDaten d;
    TuerDatenLesen(daten, d);
    const tZargenInfo* zarge = Tuerenverwalter()->dieTuerZargen.ZargeFuer(d.Typ);
    if (!zarge) return nullptr;
    return std::make_unique<tTuerLochmacher>(d, zarge);
}

std::unique_ptr<tFTWLLochmacher> LochmacherFuerFenster(const tFensterBau& fenster) {
    if (!fenster) return nullptr;
    return std::make_unique<tFensterLochmacher>(fenster);
}

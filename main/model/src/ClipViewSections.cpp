#include "ClipViewSections.h"

#include <cmath>

#include "ExtDC.h"
#include "Polygonclipper.h"
#include "Selektierbares.h"
#include "Strecken.h"
#include "Windowshilfen.h"

namespace clipviewsections_intern {

COLORREF Farbe(const tClipViewStift& s) {
    auto kanal = [](float f) { return static_cast<BYTE>(std::lround(std::fmin(std::fmax(f, 0.0f), 1.0f) * 255)); };
    return RGB(kanal(s.Farbe[0]), kanal(s.Farbe[1]), kanal(s.Farbe[2]));
}

bool Unterhalb(const tClipViewLinie& l) { return l.Flag == 1 && (ClipViewUnterhalbOption & 1) != 0; }

// Draws one line in the pen's type: the host's built-in types, or the library's extended ones.
void LinieZeichnen(const tClipViewLinie& l, const tClipViewStift& stift, COLORREF farbe, HDC dc,
                   const tWeltAbbildung& m) {
    if (stift.Linientyp < EingebauteLinientypen) {
        KonstLinieZeichnen(l.Start, l.Ende, stift.Linientyp, stift.Breite, farbe, dc, m);
        return;
    }
    const tLinienDienste& d = LinienDienste();
    if (d.OrbiDrawOneLine)
        d.OrbiDrawOneLine(&l.Start, &l.Ende, dc, m.sx, m.sy, m.dx, m.dy, stift.Linientyp - EingebauteLinientypen,
                          stift.Breite * 0.1f, farbe);
}

void LinieExportieren(const tClipViewLinie& l, const tClipViewStift& stift, tExport2D& exp) {
    const COLORREF farbe = Farbe(stift);
    if (stift.Linientyp < EingebauteLinientypen) {
        const tLinienDienste& d = LinienDienste();
        if (!d.KonstExportOneLine) return;
        tKonstLinie k;
        k.x1 = l.Start.x;
        k.y1 = l.Start.y;
        k.x2 = l.Ende.x;
        k.y2 = l.Ende.y;
        k.Linientyp = stift.Linientyp;
        k.Breite = stift.Breite;
        k.Farbe = farbe;
        k.Hintergrund = RGB(255, 255, 255);
        d.KonstExportOneLine(&k);
        return;
    }
    exp.ExpFarbeStiftStil(stift.Farbe, exp.GetStiftNr(stift.Breite), stift.Linientyp);
    exp.ExpLinie2D(l.Start, l.Ende);
}

tClipViewStift MitStandard(tClipViewStift s) { return s.Linientyp < 1 ? ClipViewStandardStift : s; }

// The strip collection's pen: the wall's record (the default one when it has no line type),
// replaced by the segment's own when that has one.
tClipViewStift StreifenStift(const tClipViewSegment& s) {
    const tClipViewStift eigen = s.SegmentStift();
    return eigen.Linientyp >= 1 ? eigen : MitStandard(s.WandStift());
}

// Moves a point d towards another.
tV2 Hin(const tV2& a, const tV2& b, float d) {
    tV2 r;
    tV2 richtung{b.x - a.x, b.y - a.y};
    V2Normieren(richtung);
    V2PlusVielfaches(a, richtung, r, d);
    return r;
}

tV2 LinksVersetzt(const tV2& p, const tV2& von, const tV2& bis, float t) {
    tV2 d{bis.x - von.x, bis.y - von.y}, n;
    V2Normieren(d);
    V2LinksNormale(d, n);
    return {p.x + n.x * t, p.y + n.y * t};
}

}  // namespace clipviewsections_intern

namespace cvs = clipviewsections_intern;

tClipViewStift ClipViewStandardStift{1, 0, {0, 0, 0}};
uint32_t ClipViewUnterhalbOption = 0;
tClipViewStift ClipViewUnterhalbStift{1, 0, {0, 0, 0}};

// ---- opening cuts ----

void ClipViewLinienAnOeffnungenTeilen(const tClipViewSegment& s, bool zweite, std::vector<tClipViewLinie>& linien) {
    const int32_t art = s.Flaechenart();
    if (s.Geclippt() == 1 || art == 1 || art == 3) return;
    std::vector<tOeffnungsLaibung> oeffnungen;
    s.Oeffnungen(oeffnungen);
    if (oeffnungen.empty()) return;
    const size_t n = oeffnungen.size();
    for (size_t k = 0; k < n; ++k) {
        const tOeffnungsLaibung& o = oeffnungen[art == 2 ? n - 1 - k : k];
        bool zweiteFlaeche = art == 2;
        if (zweite && o.Seite) zweiteFlaeche = !zweiteFlaeche;
        const tV2 a = zweiteFlaeche ? o.ZweiteA : o.ErsteA, b = zweiteFlaeche ? o.ZweiteB : o.ErsteB;
        // Lines added for this opening are not cut by it again.
        const size_t vorhanden = linien.size();
        for (size_t i = 0; i < vorhanden; ++i) {
            tClipViewLinie& l = linien[i];
            const bool mitA = V2AufStrecke(l.Start, a, l.Ende), mitB = V2AufStrecke(l.Start, b, l.Ende);
            if (mitA && mitB) {
                const tClipViewLinie rest{b, l.Ende, l.Flag};
                l.Ende = a;
                linien.push_back(rest);   // l is not used after this
            } else if (mitA) {
                l.Ende = a;
            } else if (mitB) {
                l.Start = b;
            }
        }
    }
}

// ---- lines from the clip profile and the height lines ----

tkvClipViewSectionColl::tkvClipViewSectionColl(tClipViewSegment* segment, float z)
    : mySegment(segment), z_(z), nurFuerGauben_(segment->NurFuerGauben()) {}

void tkvClipViewSectionColl::getAllHeightLines() {
    keineHoehenlinien_ = false;
    hoehenlinien_.clear();
    const int32_t n = mySegment->DachHoehenlinienAnzahl();
    if (n > 0) {
        hoehenlinien_.reserve(static_cast<size_t>(2 * n));
        mySegment->DachHoehenlinienHolen(hoehenlinien_);
    }
    if (n <= 0 || hoehenlinien_.size() < 2) keineHoehenlinien_ = true;
}

bool tkvClipViewSectionColl::GetIntersectionPoint(const tV2& a, const tV2& b, tV2& x) const {
    if (keineHoehenlinien_) return false;
    for (size_t i = 0; i + 1 < hoehenlinien_.size(); i += 2) {
        const tV2 &h0 = hoehenlinien_[i], &h1 = hoehenlinien_[i + 1];
        if (GeradenSchnittpunktGenau(h0, h1, a, b, x) && V2AufStrecke(a, x, b) && V2AufStrecke(h0, x, h1))
            return true;
    }
    return false;
}

tV2 tkvClipViewSectionColl::Durchstosspunkt(const tClipObjekt& c, int32_t i, int32_t e) const {
    tV2 pi, pe, x;
    c.p(i, pi);
    c.p(e, pe);
    if (!keineHoehenlinien_ && GetIntersectionPoint(pi, pe, x)) return x;
    const float l = V2Abstand(pi, pe), hi = c.h(i), he = c.h(e);
    const float s = he != hi ? l * (z_ - hi) / (he - hi) : 0;
    return cvs::Hin(pi, pe, s);
}

void tkvClipViewSectionColl::AddAllLines() {
    if (mySegment->Geclippt() == 1) return;
    std::vector<tClipProfilPunkt> profil;
    float unten = 0, oben = 0;
    if (!mySegment->DachClipProfil(profil, unten, oben) || profil.empty()) return;
    tClipObjekt& c = mySegment->ClipViewClipDaten();
    const tV2 start = mySegment->gp(0), ende = mySegment->gp(1);
    c.ClipIt(start, ende, profil, oben, unten);
    const int32_t n = c.Anzahl();
    if (n < 2) return;
    tV2 anfang = start;
    for (int32_t i = 0, e = 1; e < n; ++i, ++e) {
        tV2 pi, pe, x;
        c.p(i, pi);
        c.p(e, pe);
        const float hi = c.h(i), he = c.h(e);
        if (GetIntersectionPoint(pi, pe, x)) {
            const bool flag = hi < z_;
            Hinzufuegen(anfang, x, flag);
            Hinzufuegen(x, pe, !flag);
            anfang = pe;
            continue;
        }
        const bool steigt = hi < z_ && z_ <= he, faellt = he < z_ && z_ <= hi;
        if (steigt || faellt) {
            x = V2GleichMitToleranz(pi, pe, 0.001f) ? pe : Durchstosspunkt(c, i, e);
            Hinzufuegen(anfang, x, steigt);
            anfang = x;
        }
        if (e == n - 1) {
            Hinzufuegen(anfang, ende, he < z_);
            break;
        }
    }
}

void tkvClipViewSectionColl::Update(float z) {
    linien_.clear();
    if (!mySegment->HatKontur()) return;
    z_ = z;
    getAllHeightLines();
    AddAllLines();
    ClipViewLinienAnOeffnungenTeilen(*mySegment, false, linien_);
    hoehenlinien_.clear();
    hoehenlinien_.shrink_to_fit();
}

void tkvClipViewSectionColl::UpdateForDormer(bool gaubenSeite, uint8_t art, bool, float z) {
    linien_.clear();
    z_ = z;
    if (art == 2) return;
    getAllHeightLines();
    AddLinesForDormer(gaubenSeite, art);
    hoehenlinien_.clear();
    hoehenlinien_.shrink_to_fit();
}

void tkvClipViewSectionColl::AddLinesForDormer(bool gaubenSeite, uint8_t art) {
    const int32_t flaeche = mySegment->Flaechenart();
    if (art == 1 || flaeche == 1 || flaeche == 3) return;
    tGaubenSegmente g;
    if (!mySegment->Gaubensegmente(g)) return;
    if (flaeche == 2) {
        if (gaubenSeite)
            Hinzufuegen(cvs::LinksVersetzt(g.G1Start, g.G1Start, g.G2Ende, g.Dicke), g.F2Ende, false);
        else
            Hinzufuegen(g.F1Start, cvs::LinksVersetzt(g.G2Ende, g.G1Start, g.G2Ende, g.Dicke), false);
    }
    tV2 s = g.F1Start, e = g.F2Ende;
    for (size_t i = 0; !keineHoehenlinien_ && i + 1 < hoehenlinien_.size(); i += 2) {
        tV2 d;
        const tV2 &h0 = hoehenlinien_[i], &h1 = hoehenlinien_[i + 1];
        if (!GeradenSchnittpunktGenau(h0, h1, s, e, d) || !V2AufStrecke(s, d, e) || !V2AufStrecke(h0, d, h1)) continue;
        const bool anfangErsetzen = gaubenSeite == (flaeche == 2);
        (anfangErsetzen ? s : e) = d;
        break;
    }
    Hinzufuegen(s, e, false);
    if (flaeche == 0) {
        const tV2 p = gaubenSeite ? e : s;
        Hinzufuegen(p, cvs::LinksVersetzt(p, g.F1Start, g.F2Ende, g.Dicke), false);
    }
}

bool tkvClipViewSectionColl::MaleInDC(tExtDC& dc, const tWeltAbbildung& abbildung, bool blass) const {
    const tClipViewStift stift = mySegment->SegmentStift();
    for (const tClipViewLinie& l : linien_) {
        tClipViewStift s = stift;
        COLORREF farbe = cvs::Farbe(s);
        if (blass) farbe = AufgehellteFarbe(farbe);
        if (cvs::Unterhalb(l)) {
            s = ClipViewUnterhalbStift;
            farbe = cvs::Farbe(s);
        }
        cvs::LinieZeichnen(l, s, farbe, dc.DC(), abbildung);
    }
    return !linien_.empty();
}

bool tkvClipViewSectionColl::Exportiere2DEX(tExport2D& exp) const {
    const tClipViewStift stift = mySegment->SegmentStift();
    for (const tClipViewLinie& l : linien_) cvs::LinieExportieren(l, cvs::Unterhalb(l) ? ClipViewUnterhalbStift : stift, exp);
    return !linien_.empty();
}

// ---- lines from the roof areas ----

tkvClipViewSectionColl2::tkvClipViewSectionColl2(tClipViewSegment* segment, float z)
    : mySegment(segment), z_(z), nurFuerGauben_(segment->NurFuerGauben()), theSegPol_(new tBasispolygon(4)) {}

tkvClipViewSectionColl2::~tkvClipViewSectionColl2() { delete theSegPol_; }

void tkvClipViewSectionColl2::buildSegPol() {
    const tV2 a = mySegment->gp(0), b = mySegment->gp(1);
    const tV2 a1 = cvs::LinksVersetzt(a, a, b, 0.1f), b1 = cvs::LinksVersetzt(b, a, b, 0.1f);
    theSegPol_->Leeren();
    theSegPol_->PunktAnhaengen(a);
    theSegPol_->PunktAnhaengen(b);
    theSegPol_->PunktAnhaengen(b1);
    theSegPol_->PunktAnhaengen(a1);
}

void tkvClipViewSectionColl2::insertFrame(tBasispolygon& poly, bool flag) {
    poly.LinksrumMachen();
    tV2 richtung{mySegment->gp(1).x - mySegment->gp(0).x, mySegment->gp(1).y - mySegment->gp(0).y};
    V2Normieren(richtung);
    const int32_t n = poly.Anzahl;
    for (int32_t i = 0; i < n; ++i) {
        const tV2 &p = poly.PunkteFeld[i], &q = poly.PunkteFeld[(i + 1) % n];
        tV2 d{q.x - p.x, q.y - p.y};
        if (!V2Normieren(d) || !V2FastGleich(d, richtung)) continue;
        linien_.push_back({p, q, uint8_t(flag ? 1 : 0)});
    }
}

bool tkvClipViewSectionColl2::PointsInPol(const tV2& a, const tV2& b, tBasispolygon& poly) const {
    return poly.PunktInnen(cvs::Hin(a, b, 0.01f)) && poly.PunktInnen(cvs::Hin(b, a, 0.01f));
}

void tkvClipViewSectionColl2::createFrameAndInsert(tBasispolygon& poly, bool flag) {
    tBasispolygon* r = PolygonVerschneidung(theSegPol_, &poly);
    if (!r) return;
    if (PointsInPol(mySegment->gp(0), mySegment->gp(1), poly) || !r->GleichVerschoben(theSegPol_))
        insertFrame(*r, flag);
    delete r;
}

namespace clipviewsections_intern {

// Every contour of the engine's results as an outline.
template <class Je> void ErgebnisKonturen(int32_t n, kvpolholtyp* r, Je je) {
    for (int32_t i = 0; i < n; ++i)
        for (int32_t k = 0; k < r[i].count; ++k) {
            if (r[i].counts[k] < 3) continue;
            tBasispolygon* p =
                tBasispolygon::CreateAusPunkten(reinterpret_cast<const tV2*>(r[i].conturs[k]), r[i].counts[k] - 1, 0);
            if (p) je(*p);
            delete p;
        }
}

}  // namespace clipviewsections_intern

void tkvClipViewSectionColl2::createFramesFromRoofAreas(const std::vector<std::vector<std::vector<tV2>>>& daecher) {
    // The roof areas over the strip.
    for (const auto& dach : daecher)
        for (const std::vector<tV2>& umriss : dach) {
            if (umriss.size() < 3) continue;
            tBasispolygon* p = tBasispolygon::CreateAusPunkten(umriss.data(), static_cast<int32_t>(umriss.size()) - 1, 0);
            int32_t n = 0;
            kvpolholtyp* r = nullptr;
            if (p && PolygonOhneLoch(theSegPol_, p, n, r))
                cvs::ErgebnisKonturen(n, r, [&](tBasispolygon& f) { insertFrame(f, true); });
            if (r) kvFreePolHols2D(n, &r);
            delete p;
        }
    // The strip outside the roof areas: the strip with the areas of every roof as its holes.
    std::vector<float*> konturen{reinterpret_cast<float*>(theSegPol_->PunkteFeld)};
    std::vector<int32_t> anzahlen{theSegPol_->Anzahl};
    for (const auto& dach : daecher)
        for (const std::vector<tV2>& umriss : dach) {
            if (umriss.size() < 3) continue;
            konturen.push_back(const_cast<float*>(reinterpret_cast<const float*>(umriss.data())));
            anzahlen.push_back(static_cast<int32_t>(umriss.size()));
        }
    if (konturen.size() < 2) return;
    const kvpolholtyp streifen{static_cast<int32_t>(konturen.size()), konturen.data(), anzahlen.data()};
    int32_t n = 0;
    kvpolholtyp* r = nullptr;
    if (PolHolsClippenSicher(nullptr, 1, &streifen, 0, r, n, 0))
        cvs::ErgebnisKonturen(n, r, [&](tBasispolygon& f) { insertFrame(f, false); });
    if (r) kvFreePolHols2D(n, &r);
}

void tkvClipViewSectionColl2::Update(float z) {
    linien_.clear();
    z_ = z;
    std::vector<std::vector<std::vector<tV2>>> daecher;
    if (!mySegment->DachAlternativUmrisse(daecher)) return;
    buildSegPol();
    createFramesFromRoofAreas(daecher);
    ClipViewLinienAnOeffnungenTeilen(*mySegment, true, linien_);
}

bool tkvClipViewSectionColl2::MaleInDC(tExtDC& dc, const tWeltAbbildung& abbildung, bool blass,
                                       bool selektiert) const {
    const int gemerkt = ::SaveDC(dc.DC());
    const tClipViewStift stift = cvs::StreifenStift(*mySegment);
    for (const tClipViewLinie& l : linien_) {
        tClipViewStift s = stift;
        COLORREF farbe = selektiert ? mySegment->Markierungsfarbe() : cvs::Farbe(s);
        if (!selektiert && blass) farbe = AufgehellteFarbe(farbe);
        if (cvs::Unterhalb(l)) {
            s = ClipViewUnterhalbStift;
            farbe = cvs::Farbe(s);
        }
        cvs::LinieZeichnen(l, s, farbe, dc.DC(), abbildung);
    }
    if (gemerkt) ::RestoreDC(dc.DC(), gemerkt);
    return !linien_.empty();
}

bool tkvClipViewSectionColl2::Exportiere2DEX(tExport2D& exp) const {
    const tClipViewStift stift = cvs::StreifenStift(*mySegment);
    for (const tClipViewLinie& l : linien_) cvs::LinieExportieren(l, cvs::Unterhalb(l) ? ClipViewUnterhalbStift : stift, exp);
    return !linien_.empty();
}

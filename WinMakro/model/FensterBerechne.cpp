// Recomputation of a window: extra dimensions, frame outline as the union of the sash outlines,
// frame members, mullions and transoms, accessory parts, sash outlines and members, openings and
// glazing bars.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "MFenster.h"
#include "PlaneGeometry.h"

namespace winmakro_berechne {

constexpr double kMergeAngle = 25.0;

}  // namespace winmakro_berechne

void CMFenster::RahmenAusFormen(std::vector<CPolygon>& formen) {
    m_Rahmen.m_Grundform.Delete();
    if (formen.empty()) return;
    double box[4];
    CPolygon u;
    if (!bPolygoneAddieren(formen, u, 0.001, box)) return;
    if (u.lGetAnzahl() >= 3) {
        for (int i = 0; i < 4; ++i) m_dRahmenBox[i] = box[i];
    }
    u.UmlaufsinnDrehen(true);
    m_Rahmen.m_Grundform = u;
}

bool CMFenster::Berechne(bool automatisch) {
    m_lFehlerNr = 0;
    m_FehlerText.Empty();
    // A failed computation keeps the definition as it was, so that a later save does not write
    // an empty window; only the error tells of the failure.
    CMFenster vorher(*this);
    try {
        m_Achsen.AlleVerschiebungenZulassen(true);
        if (CMZusatzMasz* d = ZusatzMaszAchsVerschiebungen()) throw CMException(15, d->m_Name);
        std::vector<CPolygon> formen;
        double breite = 0.0;
        GetFluegelGrundformen(formen, breite);
        m_Rahmen.SetName("Rahmen");
        RahmenAusFormen(formen);
        m_Rahmen.m_dBreite = m_dRahmenBox[2] - m_dRahmenBox[0];
        m_Rahmen.m_dHoehe = m_dRahmenBox[3] - m_dRahmenBox[1];
        m_dMergeLength = breite * 5.0 / 24.0;
        if (FluegelStichAnpassung(formen)) {
            GetFluegelGrundformen(formen);
            RahmenAusFormen(formen);
        }
        if (CMZusatzMasz* d = ZusatzMaszRahmenEckenVerschiebungen(formen)) {
            throw CMException(CMException(15, d->m_Name).m_Text);
        }
        CMFensterSatz::RahmenSegmenteZusammenfassen(m_dMergeLength, winmakro_berechne::kMergeAngle,
                                                    m_Rahmen.m_Grundform, static_cast<int>(m_Rahmen.GetForm()));
        m_Rahmen.ErzeugeRahmenBauteile(m_bTuer);
        CPolygon innen;
        if (m_Rahmen.ErzeugeRahmenInnenPolygon(innen)) {
            if (automatisch) PfostenUndRiegelAutomatischSetzen(innen, formen);
            PfostenUndRiegelVerschneiden(innen);
        }
        m_Rahmen.PlaziereZusatzteile(true);
        AussenZusatzteilAnschluesseBerechnen();
        const long n = lGetAnzahlFluegel();
        for (long i = 0; i < n; ++i) {
            CMFensterSatz* s = m_Fluegel[static_cast<size_t>(i)];
            if (!s) continue;
            if (i >= static_cast<long>(formen.size())) break;
            if (!s->BerechneRahmenPolygon(m_dMergeLength, winmakro_berechne::kMergeAngle, m_Rahmen,
                                          formen[static_cast<size_t>(i)], i)) {
                throw CMException(11, i);
            }
            s->ErzeugeRahmenBauteile();
            s->PlaziereZusatzteile(false);
            for (CMOeffnung& o : s->m_Oeffnungen) o.Berechne(s);
        }
        formen.clear();
        for (CMFensterSatz* s : m_Fluegel) {
            if (s) s->ClippSprossen();
        }
    } catch (const CMException& e) {
        *this = vorher;
        m_FehlerText = e.m_Text;
        m_lFehlerNr = e.m_lNummer;
        m_bNeu = true;
        return false;
    }
    m_bNeu = false;
    m_FehlerText.Empty();
    m_lFehlerNr = 0;
    return true;
}

void CMFenster::Invalidiere() {
    m_bNeu = true;
    for (CMBauteil& b : m_Rahmen.m_EinzelBauteile) {
        if (b.IsRahmenteil()) b.m_Achsen.clear();
    }
    for (size_t i = 0; i < m_Fluegel.size(); ++i) {
        CMFensterSatz* s = m_Fluegel[i];
        if (!s) continue;
        if (s->m_SprossenBild.m_lFluegelIndex >= 0) {
            s->m_SprossenBauteile.clear();
            s->m_SprossenBild.ErzeugeSprossen(s, static_cast<long>(i));
        }
        for (CMOeffnung& o : s->m_Oeffnungen) o.Berechne(s);
    }
}

void CMFenster::Invalidiere(bool normalisieren) {
    Invalidiere();
    if (!normalisieren) return;
    // The picture names are not part of the text; they are kept across it.
    const CString innen = m_BitmapInnen, aussen = m_BitmapAussen;
    CIniFile ini;
    SaveToBuffer(ini);
    Delete();
    ReadFromBuffer(ini);
    m_BitmapInnen = innen;
    m_BitmapAussen = aussen;
}

void CMFenster::PfostenUndRiegelAutomatischSetzen(CPolygon&, std::vector<CPolygon>& formen) {
    std::vector<CMStrecke> kanten;
    const CPolygon& rand = m_Rahmen.m_Grundform;
    auto onRim = [&rand](const XY& p) {
        for (long j = 0; j < rand.lGetAnzahl(); ++j) {
            XY a, b;
            rand.GetKante(j, a, b);
            if (IsPunktAufStrecke(p.x, p.y, a.x, a.y, b.x, b.y, 0.01)) return true;
        }
        return false;
    };
    for (const CPolygon& f : formen) {
        for (long k = 0; k < f.lGetAnzahl(); ++k) {
            XY a, b;
            if (f.GetLaengeXY(k) < 0.04 + 1e-6 || !f.GetKante(k, a, b, 0.02)) continue;
            if (onRim(a) && onRim(b)) continue;
            f.GetKante(k, a, b);
            CMStrecke s;
            s.SetPunkte(a, b);
            kanten.push_back(s);
        }
    }
    std::vector<CMStrecke> laeufe;
    for (const CMStrecke& e : kanten) {
        auto run = std::find_if(laeufe.begin(), laeufe.end(), [&e](const CMStrecke& r) { return r.IsUeberlagerung(e); });
        if (run == laeufe.end()) {
            laeufe.push_back(e);
            continue;
        }
        const double x0 = std::min({run->x1, run->x2, e.x1, e.x2}), x1 = std::max({run->x1, run->x2, e.x1, e.x2});
        const double y0 = std::min({run->y1, run->y2, e.y1, e.y2}), y1 = std::max({run->y1, run->y2, e.y1, e.y2});
        run->SetPunkte(x0, y0, x1, y1);
    }
    const double fang = std::max(m_Rahmen.m_dBreite, m_Rahmen.m_dHoehe);
    m_Rahmen.m_EinzelBauteile.clear();
    for (const CMStrecke& r : laeufe) {
        CMBauteil m = m_Rahmen.m_RahmenDefaults;
        XY a{r.x1, r.y1}, b{r.x2, r.y2};
        CMKnoten k1 = m.m_Knoten1, k2 = m.m_Knoten2;
        m_Achsen.GetKnoten(a, k1, fang);
        m_Achsen.GetKnoten(b, k2, fang);
        m.m_Knoten1 = k1;
        m.m_Knoten2 = k2;
        if (k1.J() != k2.J() || k1.K() != k2.K()) AchsSegmentSetzen(a, b, m.Achse(0));
        m_Rahmen.m_EinzelBauteile.push_back(m);
    }
}

bool CMFenster::PfostenUndRiegelVerschneiden(CPolygon& innen) {
    if (innen.lGetAnzahl() < 3) return false;
    for (long i = 0; i < innen.lGetAnzahl(); ++i) innen.SetAbst(i, 0.0);
    std::vector<CMBauteil>& list = m_Rahmen.m_EinzelBauteile;
    for (CMBauteil& b : list) {
        if (b.m_dBreite >= 1e-6 && b.IsRahmenteil() && b.GetAchsLaenge() <= 1e-6) {
            XY a, c;
            m_Achsen.GetPunkt(b.m_Knoten1, a);
            m_Achsen.GetPunkt(b.m_Knoten2, c);
            if (b.m_Achsen.empty()) b.m_Achsen.emplace_back();
            AchsSegmentSetzen(a, c, b.m_Achsen[0]);
        }
    }
    struct Entry {
        CMBauteil* member;
        CPolygon outline;
        XY a, b;
    };
    std::vector<Entry> entries;
    for (CMBauteil& b : list) {
        if (!b.IsRahmenteil()) continue;
        if (b.m_Achsen.empty()) b.m_Achsen.emplace_back();
        innen.ClippKante(b.m_Achsen[0], b.m_dBreite);
        Entry e{&b, CPolygon(), XY(), XY()};
        b.GetUmrissPunkte(e.outline);
        b.GetAchspunkte(e.a, e.b);
        entries.push_back(e);
    }
    for (Entry& m : entries) {
        if (m.member->m_dBreite < 1e-6) continue;
        const Entry* s = nullptr;
        const Entry* e = nullptr;
        for (const Entry& o : entries) {
            if (&o == &m) continue;
            if (!s && o.outline.IsPunktInnerhalb(1, m.a.x, m.a.y, 1e-6)) s = &o;
            if (!e && o.outline.IsPunktInnerhalb(1, m.b.x, m.b.y, 1e-6)) e = &o;
        }
        if (!s && !e) continue;
        auto nearest = [&m](const Entry* o, const XY& to, XY& best) {
            std::vector<XY> hits;
            if (!o || !o->outline.GetSchnittpunkte(m.a, m.b, hits) || hits.empty()) return;
            double d = 1e300;
            for (const XY& h : hits) {
                double dd = std::hypot(h.x - to.x, h.y - to.y);
                if (dd < d) d = dd, best = h;
            }
        };
        XY start = m.a, end = m.b;
        nearest(s, m.a, start);
        nearest(e, m.b, end);
        AchsSegmentSetzen(start, end, m.member->m_Achsen[0]);
    }
    return false;
}

void CMFenster::AussenZusatzteilAnschluesseBerechnen() {
    std::vector<CMBauteil>& list = m_Rahmen.m_EinzelBauteile;
    if (std::none_of(list.begin(), list.end(), [](const CMBauteil& b) { return b.IsZusatzteilAussen(); })) return;
    CPolygon outer;
    if (!m_Rahmen.ErzeugeRahmenAussenPolygon(outer)) return;
    outer.SetFlags(0.0, 0);
    XY lo, hi;
    if (outer.GetBox(lo, hi)) {
        m_dRahmenBox[0] = std::min(m_dRahmenBox[0], lo.x);
        m_dRahmenBox[1] = std::min(m_dRahmenBox[1], lo.y);
        m_dRahmenBox[2] = std::max(m_dRahmenBox[2], hi.x);
        m_dRahmenBox[3] = std::max(m_dRahmenBox[3], hi.y);
    }
    const CPolygon& base = m_Rahmen.m_Grundform;
    auto point = [](const CPolygon& p, long i) { return (i >= 0 && i < p.lGetAnzahl()) ? XY{p.GetX(i), p.GetY(i)} : XY{0, 0}; };
    for (CMBauteil& M : list) {
        const long t1 = M.m_lAbschnittsTypAnfang, t2 = M.m_lAbschnittsTypEnde, k = M.m_lKantenIndex;
        // A part whose edge index names no edge of the frame was never placed: it gets no axis.
        if (!M.IsZusatzteilAussen() || k < 0 || k >= base.lGetAnzahl()) continue;
        CPolygon Q;
        if (t1 == 2 || t1 == 3 || t2 == 2 || t2 == 3) {
            CPolygon edge;
            if (!m_Rahmen.ErzeugeRahmenAussenPolygon(edge, k)) continue;
            edge.SetFlags(0.0, 0);
            const long k2 = k + 1 < outer.lGetAnzahl() ? k + 1 : 0;
            const XY q[4] = {point(base, k), t1 == 3 ? point(edge, k) : point(outer, k),
                             t2 == 3 ? point(edge, k2) : point(outer, k2), point(base, k2)};
            for (const XY& p : q) Q.AddPunkt(p.x, p.y);
        }
        if (M.m_Achsen.empty()) M.m_Achsen.emplace_back();
        if (t1 == 2 || t1 == 3) {
            M.Verlaengern(10000, 0);
            Q.ClippKante(M.m_Achsen[0], M.m_dBreite / 4);
        } else if (t1 == 4) {
            M.Verlaengern(10000, 0);
            outer.ClippKante(M.m_Achsen[0], M.m_dBreite / 4);
        }
        if (t2 == 2 || t2 == 3) {
            M.Verlaengern(0, 10000);
            Q.ClippKante(M.m_Achsen[0], M.m_dBreite / 4);
        } else if (t2 == 4) {
            M.Verlaengern(0, 10000);
            outer.ClippKante(M.m_Achsen[0], M.m_dBreite / 4);
        }
    }
}

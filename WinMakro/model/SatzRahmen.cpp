// The window's frame: frame members, surround frame, reveal lining and additional objects.
#include "MException.h"
#include "MFensterSatz.h"
#include "RahmenAchsen.h"

namespace winmakro_rahmen {

template <class T>
T* At(std::vector<T>& list, long i) {
    return (i >= 0 && i < static_cast<long>(list.size())) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace winmakro_rahmen

CMFensterSatzRahmen::CMFensterSatzRahmen() { InitRahmen(); }

void CMFensterSatzRahmen::InitRahmen() {
    m_lZargenArt = 0;
    m_dZargeInnenBreite = m_dZargeAussenBreite = 8.0;
    m_dZargeInnenDicke = m_dZargeAussenDicke = 1.0;
    m_lFaschenArt = 0;
    m_dFaschenBreite = 5.0;
    m_dFaschenDicke = 0.1;
}

CMFensterSatzRahmen& CMFensterSatzRahmen::operator=(const CMFensterSatzRahmen& o) {
    if (this == &o) return *this;
    CMFensterSatz::operator=(o);
    m_Objekte = o.m_Objekte;
    m_lZargenArt = o.m_lZargenArt;
    m_dZargeInnenBreite = o.m_dZargeInnenBreite;
    m_dZargeInnenDicke = o.m_dZargeInnenDicke;
    m_dZargeAussenBreite = o.m_dZargeAussenBreite;
    m_dZargeAussenDicke = o.m_dZargeAussenDicke;
    m_lFaschenArt = o.m_lFaschenArt;
    m_dFaschenBreite = o.m_dFaschenBreite;
    m_dFaschenDicke = o.m_dFaschenDicke;
    m_UmfassInnen = o.m_UmfassInnen;
    m_UmfassAussen = o.m_UmfassAussen;
    m_FaschenInnen = o.m_FaschenInnen;
    m_FaschenAussen = o.m_FaschenAussen;
    m_UmfassInnenPolygon = o.m_UmfassInnenPolygon;
    m_UmfassAussenPolygon = o.m_UmfassAussenPolygon;
    m_FaschenInnenPolygon = o.m_FaschenInnenPolygon;
    m_FaschenAussenPolygon = o.m_FaschenAussenPolygon;
    return *this;
}

void CMFensterSatzRahmen::Delete(bool einzelBauteile) {
    CMFensterSatz::Delete(einzelBauteile);
    m_lZargenArt = 0;
    m_lFaschenArt = 0;
    m_UmfassInnen.clear();
    m_UmfassAussen.clear();
    m_FaschenInnen.clear();
    m_FaschenAussen.clear();
    m_Objekte.clear();
}

void CMFensterSatzRahmen::ErzeugeUmfassBauteil(bool innen) {
    CMBauteil b;
    b.m_dBreite = innen ? m_dZargeInnenBreite : m_dZargeAussenBreite;
    b.m_dDicke = innen ? m_dZargeInnenDicke : m_dZargeAussenDicke;
    (innen ? m_UmfassInnen : m_UmfassAussen).push_back(b);
}

void CMFensterSatzRahmen::ErzeugeFaschenBauteil(bool innen) {
    CMBauteil b;
    b.m_dBreite = innen ? m_dFaschenDicke : m_dFaschenBreite;
    b.m_dDicke = innen ? m_dFaschenBreite : m_dFaschenDicke;
    (innen ? m_FaschenInnen : m_FaschenAussen).push_back(b);
}

CMBauteil* CMFensterSatzRahmen::GetUmfassBauteilPtr(long i, bool innen) {
    return winmakro_rahmen::At(innen ? m_UmfassInnen : m_UmfassAussen, i);
}

CMBauteil* CMFensterSatzRahmen::GetFaschenBauteilPtr(long i, bool innen) {
    return winmakro_rahmen::At(innen ? m_FaschenInnen : m_FaschenAussen, i);
}

CMBauteil* CMFensterSatzRahmen::GetUmfassBauteilPtr(const CPolygon& p, long i, bool innen) {
    return GetUmfassBauteilPtr(GetBauteilNr(p, i), innen);
}

CMBauteil* CMFensterSatzRahmen::GetFaschenBauteilPtr(const CPolygon& p, long i, bool innen) {
    return GetFaschenBauteilPtr(GetBauteilNr(p, i), innen);
}

bool CMFensterSatzRahmen::SetUmfassBreite(long i, double width, bool innen) {
    CMBauteil* b = GetUmfassBauteilPtr(i, innen);
    if (b) b->m_dBreite = width;
    return b != nullptr;
}

bool CMFensterSatzRahmen::SetFaschenBreite(long i, double width, bool innen) {
    CMBauteil* b = GetFaschenBauteilPtr(i, innen);
    if (b) b->m_dBreite = width;
    return b != nullptr;
}

bool CMFensterSatzRahmen::ErzeugeUmfassPolygon(CPolygon outline, CPolygon& result, bool innen) {
    const long m = outline.lGetAnzahl();
    if (m < 3) return false;
    std::vector<double> d(static_cast<size_t>(m), 0.0);
    for (long i = 0; i < m; ++i) {
        if (CMBauteil* b = GetUmfassBauteilPtr(outline, i, innen)) d[static_cast<size_t>(i)] = b->m_dBreite;
    }
    outline.GetOffsetPolyMitVariablenAbstaenden(d.data(), result, false);
    if (!result.EckenSanieren(0.000001)) throw CMException(12);
    return true;
}

bool CMFensterSatzRahmen::ErzeugeFaschenPolygon(CPolygon outline, CPolygon& result, bool innen, bool ringsum) {
    const long m = outline.lGetAnzahl();
    if (m < 3) return false;
    std::vector<double> d(static_cast<size_t>(m), 0.0);
    for (long i = 0; i < m; ++i) {
        CMBauteil* b = GetFaschenBauteilPtr(outline, i, innen);
        double v = b ? b->m_dBreite : 0.0;
        if (i == 0 && !ringsum) v = 0.0;
        d[static_cast<size_t>(i)] = innen ? -v : v;
    }
    outline.GetOffsetPolyMitVariablenAbstaenden(d.data(), result, false);
    if (!result.EckenSanieren(0.000001)) throw CMException(12);
    return true;
}

bool CMFensterSatzRahmen::ErzeugeRahmenBauteile(bool ohneUnten) {
    if (!m_bMitRahmen) {
        m_RahmenBauteile.clear();
        m_UmfassInnen.clear();
        m_UmfassAussen.clear();
        m_FaschenInnen.clear();
        m_FaschenAussen.clear();
        m_EinzelBauteile.clear();
        return true;
    }
    const long n = m_Grundform.lGetAnzahl();
    if (n < 3) return false;
    for (long i = 0; i < n; ++i) {
        // A new frame member brings its surround and lining members along.
        CMBauteil* m = RahmenBauteilSichern(i, [](CMFensterSatz& satz) {
            CMFensterSatzRahmen& r = static_cast<CMFensterSatzRahmen&>(satz);
            if (r.m_lZargenArt == 1) r.ErzeugeUmfassBauteil(true), r.ErzeugeUmfassBauteil(false);
            if (r.m_lFaschenArt > 0) r.ErzeugeFaschenBauteil(true), r.ErzeugeFaschenBauteil(false);
        });
        if (i == 0) {
            if (m_lFaschenArt == 1) SetFaschenBreite(0, 0.0, true), SetFaschenBreite(0, 0.0, false);
            if (ohneUnten) {
                m->m_dBreite = 0.0;
                m_Grundform.SetAbst(0, 0.0);
                if (m_lZargenArt == 1) SetUmfassBreite(0, 0.0, true), SetUmfassBreite(0, 0.0, false);
            }
        }
    }
    CPolygon A = m_Grundform, I, F;
    ErzeugeRahmenInnenPolygon(false, I);
    if (m_lZargenArt == 1) {
        ErzeugeUmfassPolygon(I, m_UmfassInnenPolygon, true);
        ErzeugeUmfassPolygon(I, m_UmfassAussenPolygon, false);
    } else {
        m_UmfassInnenPolygon.Delete();
        m_UmfassAussenPolygon.Delete();
    }
    if (m_lFaschenArt > 0) {
        F = A;
        if (m_lFaschenArt == 1) F.SetAbst(0, 0.0);
        ErzeugeFaschenPolygon(F, m_FaschenInnenPolygon, true, true);
        ErzeugeFaschenPolygon(F, m_FaschenAussenPolygon, false, true);
    } else {
        m_FaschenInnenPolygon.Delete();
        m_FaschenAussenPolygon.Delete();
    }
    // Each list's members are numbered like the frame members; the pair gives the edges first,
    // then the outline they meet.
    const long count = static_cast<long>(m_RahmenBauteile.size());
    RahmenAchsenErzeugen(A, I, count, [this](long k) { return GetRahmenBauteilPtr(k); });
    if (m_lZargenArt == 1) {
        RahmenAchsenErzeugen(m_UmfassInnenPolygon, I, count, [this](long k) { return GetUmfassBauteilPtr(k, true); });
        RahmenAchsenErzeugen(m_UmfassAussenPolygon, I, count, [this](long k) { return GetUmfassBauteilPtr(k, false); });
    }
    if (m_lFaschenArt > 0) {
        RahmenAchsenErzeugen(F, m_FaschenInnenPolygon, count, [this](long k) { return GetFaschenBauteilPtr(k, true); });
        RahmenAchsenErzeugen(m_FaschenAussenPolygon, F, count, [this](long k) { return GetFaschenBauteilPtr(k, false); });
    }
    return true;
}

long CMFensterSatzRahmen::ErzeugeObjekt(const char* datei, int flag) {
    CMObjekt o;
    o.m_lTyp = 3;
    o.m_lPlatzierung = flag != 0 ? 0 : 1;
    if (datei) {
        o.m_Datei = datei;
    } else {
        CMBeschlag kind;
        kind.m_lTyp = 3;
        kind.SetDefaultObjekt();
        o.m_Datei = kind.m_Objekt;
    }
    m_Objekte.push_back(o);
    return static_cast<long>(m_Objekte.size()) - 1;
}

void CMFensterSatzRahmen::ObjekteTauscheInnenAussen() {
    for (CMObjekt& o : m_Objekte) {
        if (o.m_lPlatzierung == 0 || o.m_lPlatzierung == 1) o.m_lPlatzierung = 1 - o.m_lPlatzierung;
    }
}

void CMFensterSatzRahmen::ObjekteTauscheLinksRechts() {
    for (CMObjekt& o : m_Objekte) {
        // Objects mirror like fittings: reference point and alignment exchanged, offset x and
        // rotation negated.
        CMBeschlag b;
        b.m_lBezugsPunkt = o.m_lBezugsPunkt;
        b.m_lObjektAusrichtung = o.m_lAusrichtung;
        b.m_dOffsetX = o.m_dOffsetX;
        b.m_dDrehung = o.m_dDrehung3;
        b.m_bGespiegelt = o.m_bPlatziert;
        b.FlipLeftRight();
        o.m_bPlatziert = b.m_bGespiegelt;
        o.m_lBezugsPunkt = b.m_lBezugsPunkt;
        o.m_lAusrichtung = b.m_lObjektAusrichtung;
        o.m_dOffsetX = b.m_dOffsetX;
        o.m_dDrehung3 = b.m_dDrehung;
    }
}

CMObjekt* CMFensterSatzRahmen::GetObjektPtr(long i) { return winmakro_rahmen::At(m_Objekte, i); }

void CMFensterSatzRahmen::DeleteObjekt(long i) {
    if (i >= 0 && i < lGetAnzahlObjekte()) m_Objekte.erase(m_Objekte.begin() + i);
}

// Members of the flat window interface that read or change the held window. Each answers its
// fixed failure value when there is no window or the addressed part does not exist.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "FeApi.h"
#include "MFenster.h"
#include "WinMakroSettings.h"

namespace winmakro_feapiwindow {

int CopyText(CFeApi::Text256& out, const CString& text) {
    std::memset(out, 0, sizeof(CFeApi::Text256));
    size_t n = std::min<size_t>(text.str().size(), sizeof(CFeApi::Text256) - 1);
    std::memcpy(out, text.str().data(), n);
    return static_cast<int>(n);
}

CMFensterSatz* Sash(CMFenster* f, long i) { return f ? f->GetFluegelPtr(i) : nullptr; }

CMOeffnung* Opening(CMFenster* f, long sash, long i) {
    CMFensterSatz* s = Sash(f, sash);
    return s ? s->GetOeffnungPtr(i) : nullptr;
}

CMBeschlag* Fitting(CMFenster* f, long sash, long i) {
    CMFensterSatz* s = Sash(f, sash);
    return s ? s->GetBeschlagPtr(i) : nullptr;
}

CMZusatzMasz* Dimension(CMFenster* f, long i) { return f ? f->GetZusatzMaszPtr(i) : nullptr; }

// Recomputes; on success normalises the window and computes it once more.
bool Recompute(CMFenster* f, bool normalise) {
    if (!f->Berechne(false)) return false;
    if (normalise) {
        f->Invalidiere(true);
        f->Berechne(false);
    }
    return true;
}

CMBauteil* FrameMember(CMFenster* f, long kind, long i) {
    if (!f) return nullptr;
    CMFensterSatzRahmen* r = f->GetRahmenPtrEx();
    switch (kind) {
    case 1: return r->GetRahmenBauteilPtr(i);
    case 2: return r->GetEinzelBauteilPtr(i);
    case 4: return r->GetUmfassBauteilPtr(i, true);
    case 5: return r->GetUmfassBauteilPtr(i, false);
    case 6: return r->GetFaschenBauteilPtr(i, true);
    case 7: return r->GetFaschenBauteilPtr(i, false);
    default: return nullptr;
    }
}

CMBauteil* SashMember(CMFenster* f, long kind, long sash, long i) {
    CMFensterSatz* s = Sash(f, sash);
    if (!s) return nullptr;
    switch (kind) {
    case 1: return s->GetRahmenBauteilPtr(i);
    case 2: return s->GetEinzelBauteilPtr(i);
    case 3: return s->GetSprossenBauteilPtr(i);
    default: return nullptr;
    }
}

CMBauteil* OpeningMember(CMFenster* f, long kind, long sash, long opening, long i) {
    CMOeffnung* o = Opening(f, sash, opening);
    if (!o) return nullptr;
    if (kind == 3) return o->GetSprossenBauteilPtr(i);
    if (kind == 8) return o->GetEinfassBauteilPtr(i);
    return nullptr;
}

// The outline of one axis segment in the segment's own coordinates.
int Umriss(const CMBauteil* b, long segment, long& count, double x[4], double y[4], double& ax, double& ay,
           double& angle) {
    count = 0;
    ax = ay = angle = 0.0;
    if (!b || segment < 0 || segment >= b->lGetAnzAchsen()) return 0;
    CPolygon p;
    b->GetUmrissPunkteAchsSegment(segment, p);
    p.NullkantenLoeschen(0.01);
    const GEOM2_Achse& a = b->m_Achsen[static_cast<size_t>(segment)];
    ax = a.dX;
    ay = a.dY;
    angle = a.dWinkel;
    p.TransRot(-ax, -ay, -angle);
    count = p.lGetAnzahl();
    for (long i = 0; i < count && i < 4; ++i) {
        x[i] = p.GetX(i);
        y[i] = p.GetY(i);
    }
    return count > 2 ? 1 : 0;
}

long Segments(const CMBauteil* b) { return b ? b->lGetAnzAchsen() : 0; }
double Thickness(const CMBauteil* b) { return b ? b->m_dDicke : 0.0; }

void ToUmriss(const CMBauteil& b, CFeApiUmriss& u) {
    Umriss(&b, 0, u.count, u.x, u.y, u.axisX, u.axisY, u.axisAngle);
}

// Whether the dimension's two end knots lie on axes lo and hi (either order) in its direction.
bool Spans(const CMZusatzMasz& d, long lo, long hi) {
    const CMKnoten& a = d.IsEinseitig() ? d.m_Knoten1 : d.m_Knoten2;
    const CMKnoten& b = d.IsEinseitig() ? d.m_Knoten2 : d.m_Knoten3;
    if ((!d.IsEinseitig() && !d.IsZentrisch()) || !a.IsAufAchse() || !b.IsAufAchse()) return false;
    const long ia = d.IsHorizonal() ? a.J() : a.K(), ib = d.IsHorizonal() ? b.J() : b.K();
    return (ia == lo && ib == hi) || (ia == hi && ib == lo);
}

bool LimitOk(double v, double limit) { return v >= limit; }

}  // namespace winmakro_feapiwindow

using namespace winmakro_feapiwindow;

long CFeApi::GetAnzahlFluegel() { return m_pFenster ? m_pFenster->lGetAnzahlFluegel() : -1; }
int CFeApi::IsTuer() { return m_pFenster && m_pFenster->IsTuer() ? 1 : 0; }
int CFeApi::GetFensterBezeichnung(Text256& text) {
    return m_pFenster ? CopyText(text, m_pFenster->GetBezeichnung()) : 0;
}
double CFeApi::GetFensterBreite() {
    double w = 0.0, h = 0.0;
    if (m_pFenster) m_pFenster->GetSize(w, h);
    return w;
}
double CFeApi::GetFensterHoehe() {
    double w = 0.0, h = 0.0;
    if (m_pFenster) m_pFenster->GetSize(w, h);
    return h;
}
double CFeApi::GetRahmenBezugsPunktX() {
    XY p;
    if (m_pFenster) m_pFenster->GetRahmenBezugsPunkt(p);
    return p.x;
}
int CFeApi::IsBruestungVorgegeben() { return m_pFenster && m_pFenster->IsBruestungVorgegeben() ? 1 : 0; }
double CFeApi::GetBruestungsHoehe() { return m_pFenster ? m_pFenster->GetBruestungsHoehe() : 0.0; }
long CFeApi::GetAnzahlZusatzMasze() { return m_pFenster ? m_pFenster->lGetAnzahlZusatzMasze() : 0; }
long CFeApi::GetAnzahlZusatzObjekte() { return m_pFenster ? m_pFenster->GetRahmenPtrEx()->lGetAnzahlObjekte() : -1; }
long CFeApi::GetAnzahlBeschlaege() {
    if (!m_pFenster) return -1;
    long n = 0;
    for (long i = 0; CMFensterSatz* s = m_pFenster->GetFluegelPtr(i); ++i) n += s->lGetAnzahlBeschlaege();
    return n;
}

double CFeApi::GetRahmenBreite() { return m_pFenster ? m_pFenster->GetRahmenPtr()->m_RahmenDefaults.m_dBreite : 0.0; }
double CFeApi::GetRahmenDicke() {
    if (!m_pFenster || IsUmfassZarge()) return 0.0;
    return m_pFenster->GetRahmenPtr()->m_RahmenDefaults.m_dDicke;
}
int CFeApi::IsUmfassZarge() {
    return m_pFenster && m_pFenster->IsTuer() && m_pFenster->GetRahmenPtrEx()->m_lZargenArt == 1 ? 1 : 0;
}
double CFeApi::GetUmfassDicke(int inner) {
    if (!m_pFenster) return 0.0;
    const CMFensterSatzRahmen* r = m_pFenster->GetRahmenPtrEx();
    return inner ? r->m_dZargeInnenDicke : r->m_dZargeAussenDicke;
}
int CFeApi::MitFaschen() { return m_pFenster && m_pFenster->GetRahmenPtrEx()->m_lFaschenArt > 0 ? 1 : 0; }
double CFeApi::GetFaschenDicke() { return m_pFenster ? m_pFenster->GetRahmenPtrEx()->m_dFaschenDicke : 0.0; }
long CFeApi::GetAnzahlRahmenBauteile(long kind, int flag) {
    if (!m_pFenster) return 0;
    CMFensterSatzRahmen* r = m_pFenster->GetRahmenPtrEx();
    switch (kind) {
    case 1: return r->lGetAnzahlRahmenBauteile(flag != 0);
    case 2: return static_cast<long>(r->m_EinzelBauteile.size());
    case 4: return static_cast<long>(r->m_UmfassInnen.size());
    case 5: return static_cast<long>(r->m_UmfassAussen.size());
    case 6: return static_cast<long>(r->m_FaschenInnen.size());
    case 7: return static_cast<long>(r->m_FaschenAussen.size());
    default: return 0;
    }
}
long CFeApi::GetAnzahlRahmenBauteilSegmente(long kind, long index) {
    return Segments(FrameMember(m_pFenster, kind, index));
}
double CFeApi::GetRahmenBauteilDicke(long kind, long index) { return Thickness(FrameMember(m_pFenster, kind, index)); }
int CFeApi::GetRahmenBauteilUmriss(long kind, long index, long segment, long& count, double x[4], double y[4],
                                   double& axisX, double& axisY, double& axisAngle) {
    return Umriss(FrameMember(m_pFenster, kind, index), segment, count, x, y, axisX, axisY, axisAngle);
}

int CFeApi::GetFluegelName(long sash, Text256& text) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? CopyText(text, s->GetName()) : 0;
}
int CFeApi::GetFluegelOeffParams(long sash, eFeApiOeffSeiten& side, eFeApiGangArten& kind, eFeApiAnschlagSeiten& hinge) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    side = static_cast<eFeApiOeffSeiten>(s->m_lOeffSeite);
    kind = static_cast<eFeApiGangArten>(s->m_lGangArt);
    hinge = static_cast<eFeApiAnschlagSeiten>(s->m_lAnschlag);
    return 1;
}
int CFeApi::GetFluegelAnschlag(long sash, int& a, int& b, int& c) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    s->GetAnschlagParams(a, b, c);
    return 1;
}
int CFeApi::GetFluegelAussenAbmess(long sash, double& width, double& height) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    return s->m_Grundform.GetSize(width, height) ? 1 : 0;
}
double CFeApi::GetFluegelRahmenBreite(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->m_RahmenDefaults.m_dBreite : 0.0;
}
double CFeApi::GetFluegelRahmenDicke(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0.0;
    return s->m_bMitRahmen ? s->m_RahmenDefaults.m_dDicke : s->m_Fuellung.m_dDicke;
}
double CFeApi::GetFluegelUeberschlag(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->m_RahmenDefaults.m_dUeberschlag : 0.0;
}
double CFeApi::GetFluegelZVersatz(long sash, int absolute) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0.0;
    double z = s->m_lOeffSeite != 0 ? -s->m_dZVersatz : s->m_dZVersatz;
    return absolute ? std::fabs(z) : z;
}
int CFeApi::GetFluegelInnenPolygon(long sash, double distance, CFeApiPolygon& polygon) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    try {
        CPolygon inner, moved;
        if (!s->ErzeugeRahmenInnenPolygon(true, inner) || inner.lGetAnzahl() < 3) return 0;
        long err = 0;
        OffsetPolyMitAbstand(inner, moved, distance, err);
        if (err != 0) return 0;
        return polygon.Set(&moved) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
long CFeApi::GetAnzahlFluegelOeffnugen(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->lGetAnzahlOeffnungen() : -1;
}
long CFeApi::GetAnzahlBeschlaege(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->lGetAnzahlBeschlaege() : -1;
}
long CFeApi::GetAnzahlSprossen(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? static_cast<long>(s->m_SprossenBauteile.size()) : -1;
}
double CFeApi::GetSprossenBreite(long sash, long index) {
    CMBauteil* b = SashMember(m_pFenster, 3, sash, index);
    return b ? b->m_dBreite : 0.0;
}
double CFeApi::GetSprossenDicke(long sash, long index) { return Thickness(SashMember(m_pFenster, 3, sash, index)); }
long CFeApi::GetFluegelAnzahlBauteile(long kind, long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    if (kind == 1) return s->lGetAnzahlRahmenBauteile(true);
    if (kind == 2) return static_cast<long>(s->m_EinzelBauteile.size());
    if (kind == 3) return static_cast<long>(s->m_SprossenBauteile.size());
    return 0;
}
long CFeApi::GetFluegelAnzahlBauteilSegmente(long kind, long sash, long index) {
    return Segments(SashMember(m_pFenster, kind, sash, index));
}
double CFeApi::GetFluegelBauteilDicke(long kind, long sash, long index) {
    return Thickness(SashMember(m_pFenster, kind, sash, index));
}
int CFeApi::GetFluegelBauteilUmriss(long kind, long sash, long index, long segment, long& count, double x[4],
                                    double y[4], double& axisX, double& axisY, double& axisAngle) {
    return Umriss(SashMember(m_pFenster, kind, sash, index), segment, count, x, y, axisX, axisY, axisAngle);
}

CFeApi::eFeApiFuellArten CFeApi::GetFluegelFuellungArt(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? static_cast<eFeApiFuellArten>(s->m_Fuellung.m_lArt) : FUELL_GLAS;
}
double CFeApi::GetFluegelFuellungDicke(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->m_Fuellung.m_dDicke : 0.0;
}
double CFeApi::GetFluegelFuellungDrehWinkel(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? s->m_Fuellung.m_dDrehWinkel : 0.0;
}
int CFeApi::GetFluegelFuellungObjekt(long sash, Text256& text) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    return s ? CopyText(text, s->m_Fuellung.m_ObjektDatei) : 0;
}
int CFeApi::GetFluegelFuellungObjektParams(long sash, int& insideOut, int& leftRight) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    insideOut = s->m_Fuellung.m_bObjInsideOut ? 1 : 0;
    leftRight = s->m_Fuellung.m_bObjLeftRight ? 1 : 0;
    return 1;
}
long CFeApi::GetFluegelFuellungAnzahlBauteile(long sash) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    try {
        return s->GetAnzahlLamellen();
    } catch (...) {
        return 0;
    }
}
int CFeApi::GetFluegelFuellungBauteilUmrisse(long sash, CFeApiUmriss* outlines) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    try {
        CPolygon p;
        std::vector<CMBauteil> list;
        if (!s->GetFuellung(sash, p, list)) return 0;
        for (size_t i = 0; outlines && i < list.size(); ++i) ToUmriss(list[i], outlines[i]);
        return 1;
    } catch (...) {
        return 0;
    }
}

int CFeApi::GetFluegelOeffnungUmriss(long sash, long opening, CFeApiPolygon& polygon) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    CPolygon p;
    if (!o || !o->GetUmrissPolygon(p, Sash(m_pFenster, sash))) return 0;
    return polygon.Set(&p) ? 1 : 0;
}
long CFeApi::GetFluegelOeffnungAnzahlBauteile(long kind, long sash, long opening) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    if (!o) return 0;
    if (kind == 3) return o->GetAnzahlSprossenBauteile();
    if (kind == 8) return o->GetAnzahlEinfassBauteile();
    return 0;
}
long CFeApi::GetFluegelOeffnungAnzahlBauteilSegmente(long kind, long sash, long opening, long index) {
    return Segments(OpeningMember(m_pFenster, kind, sash, opening, index));
}
double CFeApi::GetFluegelOeffnungBauteilDicke(long kind, long sash, long opening, long index) {
    return Thickness(OpeningMember(m_pFenster, kind, sash, opening, index));
}
int CFeApi::GetFluegelOeffnungBauteilUmriss(long kind, long sash, long opening, long index, long segment, long& count,
                                            double x[4], double y[4], double& axisX, double& axisY, double& axisAngle) {
    return Umriss(OpeningMember(m_pFenster, kind, sash, opening, index), segment, count, x, y, axisX, axisY, axisAngle);
}
CFeApi::eFeApiFuellArten CFeApi::GetFluegelOeffnungFuellungArt(long sash, long opening) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    return o ? static_cast<eFeApiFuellArten>(o->m_Fuellung.m_lArt) : FUELL_NICHTS;
}
double CFeApi::GetFluegelOeffnungFuellungDicke(long sash, long opening) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    return o ? o->m_Fuellung.m_dDicke : 0.0;
}
double CFeApi::GetFluegelOeffnungFuellungDrehWinkel(long sash, long opening) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    return o ? o->m_Fuellung.m_dDrehWinkel : 0.0;
}
long CFeApi::GetFluegelOeffnungFuellungAnzahlBauteile(long sash, long opening) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    CPolygon p;
    if (!o) return 0;
    try {
        o->GetInnenPolygon(p);
    } catch (...) {
        return 0;
    }
    return CMFensterSatz::_ErmittleAnzahlLamellen(o->m_Fuellung, p);
}
int CFeApi::GetFluegelOeffnungFuellungBauteilUmrisse(long sash, long opening, CFeApiUmriss* outlines) {
    CMOeffnung* o = Opening(m_pFenster, sash, opening);
    if (!o) return 0;
    try {
        CPolygon p;
        o->GetInnenPolygon(p);
        std::vector<CMBauteil> list;
        if (!CMFensterSatz::_GeneriereLamellenBauteile(sash, o->m_Fuellung, p, list)) return 0;
        for (size_t i = 0; outlines && i < list.size(); ++i) ToUmriss(list[i], outlines[i]);
        return 1;
    } catch (...) {
        return 0;
    }
}

long CFeApi::GetBeschlagTyp(long sash, long fitting) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    return b ? b->m_lTyp : 0;
}
int CFeApi::GetBeschlagObjekt(long sash, long fitting, Text256& text) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    return b ? CopyText(text, b->m_Objekt) : 0;
}
unsigned int CFeApi::GetBeschlagObjektAusrichtung(long sash, long fitting) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    return b ? static_cast<unsigned int>(b->m_lObjektAusrichtung) : 8;
}
int CFeApi::GetBeschlagPlatzierung(long sash, long fitting, eFeApiObjektPlatzierung& placement, int& mirrored) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    if (!b) return 0;
    placement = static_cast<eFeApiObjektPlatzierung>(b->m_lPlatzierung);
    mirrored = b->m_bGespiegelt ? 1 : 0;
    return 1;
}
double CFeApi::GetBeschlagDrehung(long sash, long fitting) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    return b ? b->m_dDrehung : 0.0;
}
int CFeApi::GetBeschlagPosition(long sash, long fitting, double& x, double& y) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    XY p;
    if (!b || !b->GetPunkt(Sash(m_pFenster, sash), p, true)) return 0;
    x = p.x;
    y = p.y;
    return 1;
}

namespace winmakro_feapiwindow {

CMObjekt* Object(CMFenster* f, long i) { return f ? f->GetRahmenPtrEx()->GetObjektPtr(i) : nullptr; }

}  // namespace winmakro_feapiwindow

int CFeApi::GetZusatzObjektDatei(long index, Text256& text) {
    CMObjekt* o = Object(m_pFenster, index);
    return o ? CopyText(text, o->m_Datei) : 0;
}
unsigned int CFeApi::GetZusatzObjektAusrichtung(long index) {
    CMObjekt* o = Object(m_pFenster, index);
    return o ? static_cast<unsigned int>(o->m_lAusrichtung) : 8;
}
int CFeApi::GetZusatzObjektPlatzierung(long index, eFeApiObjektPlatzierung& placement, int& flag) {
    CMObjekt* o = Object(m_pFenster, index);
    if (!o) return 0;
    placement = static_cast<eFeApiObjektPlatzierung>(o->m_lPlatzierung);
    flag = o->m_bPlatziert ? 1 : 0;
    return 1;
}
int CFeApi::GetZusatzObjektDrehung(long index, double& a, double& b, double& c) {
    CMObjekt* o = Object(m_pFenster, index);
    if (!o) return 0;
    a = o->m_dDrehung1;
    b = o->m_dDrehung2;
    c = o->m_dDrehung3;
    return 1;
}
int CFeApi::GetZusatzObjektPosition(long index, double& x, double& y, double& z) {
    CMObjekt* o = Object(m_pFenster, index);
    if (!o) return 0;
    // Objects stand on the frame like fittings.
    CMBeschlag place;
    place.m_lTyp = o->m_lTyp;
    place.m_lBezugsPunkt = o->m_lBezugsPunkt;
    place.m_dOffsetX = o->m_dOffsetX;
    place.m_dOffsetY = o->m_dOffsetY;
    XY p;
    if (!place.GetPunkt(m_pFenster->GetRahmenPtr(), p, true)) return 0;
    x = p.x;
    y = p.y;
    z = o->m_dOffsetZ;
    return 1;
}
int CFeApi::GetZusatzObjektSkalierung(long index, void* values) {
    CMObjekt* o = Object(m_pFenster, index);
    if (!o || !values) return 0;
    unsigned char* out = static_cast<unsigned char*>(values);
    for (int i = 0; i < 3; ++i) {
        float size = static_cast<float>(o->m_dGroesse[i] * 0.01);
        int32_t flag = static_cast<int32_t>(o->m_lSkalierung[i]);
        float factor = static_cast<float>(o->m_dFaktor[i]);
        std::memcpy(out + 4 * i, &size, 4);
        std::memcpy(out + 12 + 4 * i, &flag, 4);
        std::memcpy(out + 24 + 4 * i, &factor, 4);
    }
    return 1;
}

int CFeApi::GetZMaszName(long index, Text256& text) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    return d ? CopyText(text, d->m_Name) : 0;
}
double CFeApi::GetZMaszLaenge(long index) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    return d ? std::fabs(d->m_dLaenge) : 0.0;
}
int CFeApi::GetZMaszFixed(long index, long* fixedCount) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    if (!d) return 0;
    if (fixedCount) *fixedCount = static_cast<long>(d->m_FixedLengths.size());
    return d->m_bFixed ? 1 : 0;
}
double CFeApi::GetZMaszFixedLength(long index, long i) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    if (!d || i < 0 || i >= static_cast<long>(d->m_FixedLengths.size())) return 0.0;
    return d->m_FixedLengths[static_cast<size_t>(i)];
}
long CFeApi::GetZMaszFixedLengthIndex(long index, double length) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    return d ? d->GetFixedLengthIndex(length) : 0;
}
int CFeApi::IsZMaszBreiteHoehe(long& widthIndex, long& heightIndex) {
    widthIndex = heightIndex = -1;
    if (!m_pFenster) return 0;
    long minJ, maxJ, minK, maxK;
    m_pFenster->GetMinMaxAchsIndizes(minJ, maxJ, minK, maxK);
    for (long i = 0; CMZusatzMasz* d = m_pFenster->GetZusatzMaszPtr(i); ++i) {
        if (widthIndex < 0 && d->IsHorizonal() && Spans(*d, minJ, maxJ)) widthIndex = i;
        if (heightIndex < 0 && d->IsVertikal() && Spans(*d, minK, maxK)) heightIndex = i;
    }
    return widthIndex >= 0 && heightIndex >= 0 ? 1 : 0;
}
int CFeApi::IsZMaszBreiteHoehe() {
    long w, h;
    return IsZMaszBreiteHoehe(w, h);
}
int CFeApi::IsZMaszBreiteFixed() {
    long w, h;
    IsZMaszBreiteHoehe(w, h);
    return w >= 0 ? GetZMaszFixed(w, nullptr) : 0;
}
int CFeApi::IsZMaszHoeheFixed() {
    long w, h;
    IsZMaszBreiteHoehe(w, h);
    return h >= 0 ? GetZMaszFixed(h, nullptr) : 0;
}

int CFeApi::SetRahmenBreite(double width) {
    if (!m_pFenster || !LimitOk(width, 1e-6)) return 0;
    CMFensterSatz* r = m_pFenster->GetRahmenPtr();
    r->m_RahmenDefaults.m_dBreite = width;
    r->m_RahmenBauteile.clear();
    return 1;
}
int CFeApi::SetRahmenDicke(double thickness) {
    if (!m_pFenster || !LimitOk(thickness, 1e-6)) return 0;
    CMFensterSatz* r = m_pFenster->GetRahmenPtr();
    r->m_RahmenDefaults.m_dDicke = thickness;
    r->m_RahmenBauteile.clear();
    return 1;
}
int CFeApi::SetFluegelRahmenBreite(long sash, double width) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s || !LimitOk(width, 1e-6)) return 0;
    s->m_RahmenDefaults.m_dBreite = width;
    s->m_RahmenBauteile.clear();
    return 1;
}
int CFeApi::SetFluegelRahmenDicke(long sash, double thickness) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s || !LimitOk(thickness, 1e-6)) return 0;
    s->m_RahmenDefaults.m_dDicke = thickness;
    s->m_RahmenBauteile.clear();
    return 1;
}
int CFeApi::SetFluegelUeberschlag(long sash, double overlap) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s || !LimitOk(overlap, 0.0)) return 0;
    s->m_RahmenDefaults.m_dUeberschlag = overlap;
    s->m_RahmenBauteile.clear();
    return 1;
}
int CFeApi::SetFluegelZVersatz(long sash, double offset) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s || !LimitOk(offset, 0.0)) return 0;
    s->m_dZVersatz = offset;
    return 1;
}
int CFeApi::SetSprossenBreite(long sash, long index, double width) {
    CMBauteil* b = SashMember(m_pFenster, 3, sash, index);
    if (!b || !LimitOk(width, 1e-6)) return 0;
    b->m_dBreite = width;
    return 1;
}
int CFeApi::SetSprossenDicke(long sash, long index, double thickness) {
    CMBauteil* b = SashMember(m_pFenster, 3, sash, index);
    if (!b || !LimitOk(thickness, 1e-6)) return 0;
    b->m_dDicke = thickness;
    return 1;
}
int CFeApi::SetFluegelFuellungObjekt(long sash, const char* name) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    s->m_Fuellung.m_ObjektDatei = name ? name : "";
    return 1;
}
int CFeApi::SetFluegelFuellungObjektParams(long sash, int insideOut, int leftRight) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    s->m_Fuellung.m_bObjInsideOut = insideOut != 0;
    s->m_Fuellung.m_bObjLeftRight = leftRight != 0;
    return 1;
}
int CFeApi::SetBeschlagObjekt(long sash, long fitting, const char* name) {
    CMBeschlag* b = Fitting(m_pFenster, sash, fitting);
    if (!b) return 0;
    b->m_Objekt = name ? name : "";
    return 1;
}

namespace winmakro_feapiwindow {

// The sash whose hinge side can be set: -1 when more than one sash opens.
long HingeSash(CMFenster* f) {
    const long n = f->lGetAnzahlFluegel();
    if (n < 2) return 0;
    long opening = 0, last = 0;
    for (long i = 0; i < n; ++i) {
        if (f->GetFluegelPtr(i)->m_lGangArt != 0) ++opening, last = i;
    }
    return opening > 1 ? -1 : last;
}

bool TurnKind(long kind) { return kind == 1 || kind == 4 || kind == 5 || kind == 12; }

// Opening side of one sash to side: fittings and the filling object change faces; true when it changed.
bool SetSide(CMFensterSatz* s, long side) {
    if (s->m_lOeffSeite == side) return false;
    s->m_lOeffSeite = side;
    s->BeschlaegeTauscheInnenAussen();
    s->m_Fuellung.ChangeObjInsideOut();
    return true;
}

void SetHinge(CMFensterSatz* s, long hinge) {
    s->m_lAnschlag = hinge;
    s->BeschlaegeTauscheLinksRechts();
    s->m_Fuellung.ChangeObjLeftRight();
}

}  // namespace winmakro_feapiwindow

int CFeApi::CheckAnschlag() {
    if (!m_pFenster) return -1;
    const long i = HingeSash(m_pFenster);
    if (i < 0) return 1;
    CMFensterSatz* s = m_pFenster->GetFluegelPtr(i);
    if (!s) return -1;
    const long k = s->m_lGangArt;
    return (TurnKind(k) || k == 8) ? 3 : 1;
}
int CFeApi::SetAnschlag(const eFeApiOeffSeiten& side, const eFeApiAnschlagSeiten& hinge) {
    if (!m_pFenster) return -1;
    CMFensterSatzRahmen* r = m_pFenster->GetRahmenPtrEx();
    if (!r) return 0;
    if (r->m_lOeffSeite != side) {
        r->m_lOeffSeite = side;
        r->ObjekteTauscheInnenAussen();
    }
    int result = 0;
    for (long i = 0; CMFensterSatz* s = m_pFenster->GetFluegelPtr(i); ++i) {
        if (SetSide(s, side)) result = 1;
    }
    const long i = HingeSash(m_pFenster);
    if (i < 0) return result;
    CMFensterSatz* s = m_pFenster->GetFluegelPtr(i);
    if (!s) return -1;
    if (TurnKind(s->m_lGangArt)) {
        if (s->m_lAnschlag != hinge) {
            SetHinge(s, hinge);
            result += 2;
        }
    } else if (s->m_lGangArt == 8) {
        s->m_lAnschlag = hinge != 1 ? 1 : 0;
        result += 2;
    }
    return result;
}
int CFeApi::SetFluegelAnschlag(long sash, eFeApiOeffSeiten side, eFeApiAnschlagSeiten hinge) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    SetSide(s, side);
    if (s->m_lAnschlag == hinge) return 1;
    if (!TurnKind(s->m_lGangArt)) return 0;
    SetHinge(s, hinge);
    return 1;
}
int CFeApi::SetZMaszLaenge(long index, double length) {
    CMZusatzMasz* d = Dimension(m_pFenster, index);
    if (!d || length < 1e-6) return 0;
    d->m_dLaenge = d->m_dLaenge < 0 ? -length : length;
    return 1;
}
int CFeApi::SetZMaszLaengeMitName(long index, double length) {
    if (!SetZMaszLaenge(index, length)) return 0;
    const CString name = m_pFenster->GetZusatzMaszPtr(index)->m_Name;
    for (long i = 0; CMZusatzMasz* d = m_pFenster->GetZusatzMaszPtr(i); ++i) {
        if (i != index && d->m_Name == name) SetZMaszLaenge(i, length);
    }
    try {
        return Recompute(m_pFenster, true) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}

long CFeApi::Get2DAbschnittInfos(CFeApi2DAbschnittInfo* sections) {
    if (!m_pFenster) return 0;
    long kRef = 0;
    for (long i = 0; CMFensterSatz* s = m_pFenster->GetFluegelPtr(i); ++i) {
        if (s->m_bZuerstAufgehend) kRef = std::min(s->m_Knoten1.K(), s->m_Knoten2.K());
    }
    std::vector<CFeApi2DAbschnittInfo> list;
    auto put = [&list](const CFeApi2DAbschnittInfo& r, bool overwrite) {
        for (CFeApi2DAbschnittInfo& e : list) {
            if (e.axisIndex != r.axisIndex) continue;
            if (overwrite) e = r;
            return;
        }
        list.push_back(r);
    };
    for (long i = 0; CMFensterSatz* s = m_pFenster->GetFluegelPtr(i); ++i) {
        if (s->m_Knoten1.K() != kRef && s->m_Knoten2.K() != kRef) continue;
        CFeApi2DAbschnittInfo r;
        r.sashIndex = i;
        r.doorLeaf = s->m_bTuerElement ? 1 : 0;
        r.opensFirst = s->m_bZuerstAufgehend ? 1 : 0;
        r.axisIndex = s->m_Knoten1.J();
        put(r, s->m_Knoten2.J() < s->m_Knoten1.J());
        r.axisIndex = s->m_Knoten2.J();
        put(r, s->m_Knoten1.J() < s->m_Knoten2.J());
    }
    std::stable_sort(list.begin(), list.end(), [](const CFeApi2DAbschnittInfo& a, const CFeApi2DAbschnittInfo& b) {
        return a.axisIndex < b.axisIndex;
    });
    for (size_t j = 1; j < list.size(); ++j) list[j].doorChange = list[j].doorLeaf != list[j - 1].doorLeaf ? 1 : 0;
    if (sections && list.size() >= 2) {
        const CMAchsen& axes = *m_pFenster->GetAchsenPtr();
        double before = 0.0;
        for (size_t j = 1; j < list.size(); ++j) {
            CFeApi2DAbschnittInfo r = list[j];
            r.position = axes.dGetPosVerti(static_cast<int>(r.axisIndex));
            r.width = r.position - before;
            before = r.position;
            sections[j - 1] = r;
        }
    }
    return static_cast<long>(list.size()) - 1;
}

namespace winmakro_feapiwindow {

bool NoInsets(const CFeApiWandOeffnungsParameter& p, double s1, double s2) {
    for (double v : {p.dAbstandXMinus, p.dAbstandXPlus, p.dAbstandYPlus, p.dAbstandYMinus, s1, s2}) {
        if (std::fabs(v) > 1e-6) return false;
    }
    return true;
}

void Splays(const CFeApiWandOeffnungsParameter& p, double& s1, double& s2) {
    s1 = p.iSchraeg1 == 1 ? std::tan(p.dWinkel1) * p.dTiefe : 0.0;
    s2 = p.iSchraeg2 == 1 ? std::tan(p.dWinkel2) * p.dTiefe : 0.0;
}

// The wall opening around the frame's outer outline; false without one.
bool WallOpening(CMFenster* f, const CFeApiWandOeffnungsParameter& p, CPolygon& outer, CPolygon& result) {
    if (!f || !f->GetRahmenPtr()->ErzeugeRahmenAussenPolygon(outer) || outer.lGetAnzahl() < 3) return false;
    double s1, s2;
    Splays(p, s1, s2);
    if (NoInsets(p, s1, s2)) {
        result = outer;
        return true;
    }
    const long n = outer.lGetAnzahl();
    std::vector<double> d(static_cast<size_t>(n), 0.0);
    for (long i = 0; i < n; ++i) {
        XY a, b;
        outer.GetKante(i, a, b);
        const double dx = b.x - a.x, dy = b.y - a.y;
        double& di = d[static_cast<size_t>(i)];
        if (std::fabs(dx) >= 1e-6) {
            di = dx > 1e-6 ? -p.dAbstandXPlus : -p.dAbstandXMinus;
        } else if (dy > 1e-6) {
            di = std::fabs(s1) > 1e-6 ? s1 : -p.dAbstandYPlus;
        } else if (dy < -1e-6) {
            di = std::fabs(s2) > 1e-6 ? s2 : -p.dAbstandYMinus;
        }
    }
    return outer.GetOffsetPolyMitVariablenAbstaenden(d.data(), result, true);
}

}  // namespace winmakro_feapiwindow

int CFeApi::GetWandOeffnung(const CFeApiWandOeffnungsParameter& params, CFeApiPolygon& polygon, double* firstY) {
    try {
        CPolygon outer, result;
        if (!WallOpening(m_pFenster, params, outer, result)) return 0;
        if (firstY) *firstY = outer.GetY(0);
        polygon.Set(&result);
        return 1;
    } catch (...) {
        return 0;
    }
}

int CFeApi::GetOeffMasze(const CFeApiWandOeffnungsParameter& params, double& openingWidth, double& openingHeight,
                         double& windowWidth, double& windowHeight) {
    openingWidth = openingHeight = windowWidth = windowHeight = 0.0;
    if (!m_pFenster) return 0;
    windowWidth = GetFensterBreite();
    windowHeight = GetFensterHoehe();
    try {
        CPolygon outer, result;
        if (!WallOpening(m_pFenster, params, outer, result)) return 0;
        return result.GetSize(openingWidth, openingHeight) ? 1 : 0;
    } catch (...) {
        return 0;
    }
}
int CFeApi::GetOeffMasze(const CFeApiWandOeffnungsParameter& params, double& openingWidth, double& openingHeight) {
    double w, h;
    return GetOeffMasze(params, openingWidth, openingHeight, w, h);
}

namespace winmakro_feapiwindow {

double Sign(double v) { return v < 0 ? -1.0 : 1.0; }

}  // namespace winmakro_feapiwindow

int CFeApi::SetOeffMasze(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight,
                         double& windowWidth, double& windowHeight) {
    windowWidth = windowHeight = 0.0;
    if (!m_pFenster) return 0;
    try {
        double w0, h0;
        GetOeffMasze(params, w0, h0);
        const double dW = openingWidth - w0, dH = openingHeight - h0;
        const bool change = std::fabs(dW) >= 1e-6 || std::fabs(dH) >= 1e-6;
        long wi, hi;
        if (!IsZMaszBreiteHoehe(wi, hi)) return 0;
        if (change) {
            CMZusatzMasz* w = m_pFenster->GetZusatzMaszPtr(wi);
            CMZusatzMasz* h = m_pFenster->GetZusatzMaszPtr(hi);
            w->m_dLaenge = Sign(w->m_dLaenge) * (std::fabs(w->m_dLaenge) + dW);
            h->m_dLaenge = Sign(h->m_dLaenge) * (std::fabs(h->m_dLaenge) + dH);
        }
        if (!m_pFenster->Berechne(false)) return 0;
        windowWidth = GetFensterBreite();
        windowHeight = GetFensterHoehe();
        if (change) {
            m_pFenster->Invalidiere(true);
            m_pFenster->Berechne(false);
        }
        return 1;
    } catch (...) {
        return 0;
    }
}
int CFeApi::SetOeffMasze(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight) {
    double w, h;
    return SetOeffMasze(params, openingWidth, openingHeight, w, h);
}

int CFeApi::SetBreiteHoehe(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight,
                           double& windowWidth, double& windowHeight) {
    long wi, hi;
    if (!m_pFenster || !IsZMaszBreiteHoehe(wi, hi)) return 0;
    try {
        CMZusatzMasz* w = m_pFenster->GetZusatzMaszPtr(wi);
        CMZusatzMasz* h = m_pFenster->GetZusatzMaszPtr(hi);
        const double sW = Sign(w->m_dLaenge), sH = Sign(h->m_dLaenge);
        const double width = params.bBreiteVorgegeben ? params.dBreite : openingWidth;
        double s1, s2;
        Splays(params, s1, s2);
        if (NoInsets(params, s1, s2)) {
            w->m_dLaenge = sW * width;
            h->m_dLaenge = sH * openingHeight;
            windowWidth = std::fabs(w->m_dLaenge);
            windowHeight = openingHeight;
            return Recompute(m_pFenster, true) ? 1 : 0;
        }
        CPolygon outer, opening;
        if (!WallOpening(m_pFenster, params, outer, opening)) return 0;
        XY oLo, oHi, aLo, aHi;
        outer.GetBox(oLo, oHi);
        opening.GetBox(aLo, aHi);
        w->m_dLaenge = (oHi.x - aHi.x) + (aLo.x - oLo.x) + sW * width;
        h->m_dLaenge = (oHi.y - aHi.y) + (aLo.y - oLo.y) + sH * openingHeight;
        windowWidth = std::fabs(w->m_dLaenge);
        windowHeight = std::fabs(h->m_dLaenge);
        return 1;
    } catch (...) {
        return 0;
    }
}
int CFeApi::SetBreiteHoehe(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight) {
    double w, h;
    return SetBreiteHoehe(params, openingWidth, openingHeight, w, h);
}

int CFeApi::GetFluegelOeffSymbol(long sash, double& thickness, long& count, double** x, double** y, double** length,
                                 double** angle) {
    if (!m_pFenster || !x || !y || !length || !angle) return 0;
    const CWinMakroIni* ini = GetWinMakroIniPtr();
    thickness = ini ? ini->m_dOpenSymbolThickness : 0.002;
    try {
        std::vector<CMStrecke> lines;
        if (!m_pFenster->GetFluegelOeffnungsSymbol(sash, lines)) return 0;
        count = static_cast<long>(lines.size());
        if (count < 1) return 0;
        double** arrays[4] = {x, y, length, angle};
        for (double** a : arrays) {
            *a = new (std::nothrow) double[static_cast<size_t>(count)];
            if (!*a) return 0;
        }
        for (long i = 0; i < count; ++i) {
            const CMStrecke& l = lines[static_cast<size_t>(i)];
            (*x)[i] = l.x1;
            (*y)[i] = l.y1;
            (*length)[i] = l.GetLaenge();
            (*angle)[i] = l.GetWinkel() * 180.0 / 3.141592653589793;
        }
        return 1;
    } catch (...) {
        return 0;
    }
}

int CFeApi::GetFluegelAnimPos(long sash, double& x, double& y, double& z) {
    CMFensterSatz* s = Sash(m_pFenster, sash);
    if (!s) return 0;
    x = y = z = 0.0;
    XY lo, hi;
    s->m_Grundform.GetBox(lo, hi);
    const bool hinge = s->m_lAnschlag != 0;
    const double side = hinge ? hi.x : lo.x;
    bool known = true;
    switch (s->m_lGangArt) {
    case 1:
    case 5:
    case 12: x = side; break;
    case 2: y = lo.y; break;
    case 3: y = hi.y; break;
    case 4:
    case 10:
    case 11: x = side, y = lo.y; break;
    case 6: y = lo.y + (hi.y - lo.y) * 0.5; break;
    case 7: x = lo.x + (hi.x - lo.x) * 0.5; break;
    case 8:
    case 9: x = lo.x, y = lo.y; break;
    default: known = false; break;
    }
    if (known) z = s->m_lOeffSeite != 0 ? 0.0 : s->m_RahmenDefaults.m_dDicke;
    return 1;
}

// Building constructed windows: the creation functions, the build from polygon elements to the
// engine object and the host's part object, and the queries and edits of the record.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <new>

#include "Fenster32.h"
#include "FensterGemeinsam.h"
#include "Generatoren.h"
#include "OvAusb.h"
#include "OvVisu.h"
#include "fenpoly.h"
#include "fpolyele.h"
#include "geopoly.h"
#include "kvgenobj.h"

namespace fens32bau_impl {

constexpr float kViertelPi = 0.7853982f;

bool Lebendig(const FensterHandle* h) { return ovausb::LiveFenster().Contains(h); }

bool Konstruiert(const FensterHandle* h) {
    return Lebendig(h) && !h->istKatalog && !h->istDachfenster && h->konstruktion;
}

// A list type visible after the host's mask of hidden types (string 57663 of the program).
int32_t SichtbarerTyp(int32_t listType) {
    char text[32] = "";
    if (::LoadStringA(::GetModuleHandleA(nullptr), 57663, text, sizeof text) <= 0) return listType;
    const unsigned long maske = std::strtoul(text, nullptr, 16);
    int32_t nummer = 0;
    for (int32_t t = 0; t <= 4; ++t) {
        if (maske & (1ul << t)) continue;
        if (nummer == listType) return t;
        ++nummer;
    }
    return listType;
}

// The window's total height in metres by record type.
double Gesamthoehe(const FensterKonstDaten& r) {
    namespace fk = ovausb::fk;
    switch (r.Typ()) {
    case 3: return (r.D(fk::S_Hoehe) + r.D(fk::S_StichOben) + r.D(fk::S_StichUnten)) * 0.01;
    case 5: {
        const double hl = r.D(fk::A_HoeheLinks), hr = r.D(fk::A_HoeheRechts);
        const double bogen = std::cos(std::atan2(hr - hl, r.D(fk::A_Breite))) * r.D(fk::A_StichOben) +
                             (hr - hl) / 2 + hl;
        return std::max(std::max(hl, hr), bogen) * 0.01;
    }
    case 6: {
        double h = r.D(fk::T_HoeheBasiselement) * 0.01;
        if (r.I(fk::T_MitOberlicht) == 1) {
            h += r.D(fk::T_HoeheOberlicht) * 0.01;
            if (r.I(fk::T_OberlichtFormTyp) != 7) h += r.D(fk::T_StichOberlicht) * 0.01;
        }
        if (r.I(fk::T_MitBruestungselement) == 1) h += r.D(fk::T_HoeheBruestungsElement) * 0.01;
        return h;
    }
    case 10: return r.D(fk::M_Hoehe) * 0.01;
    case 11: return r.D(fk::K_Hoehe) * 0.01;
    default: return 1;
    }
}

double Breite(const FensterKonstDaten& r) {
    namespace fk = ovausb::fk;
    switch (r.Typ()) {
    case 3: return r.D(fk::S_Breite);
    case 5: return r.D(fk::A_Breite);
    case 6: return r.D(fk::T_Breite);
    case 10: return r.D(fk::M_Breite);
    case 11: return r.D(fk::K_Breite);
    default: return 0;
    }
}

void Oberkante(FensterKonstDaten& r, int32_t nachOben, float oberkante) {
    if (!nachOben) return;
    const double h = Gesamthoehe(r);
    r.SetD(ovausb::fk::Bruestungshoehe, std::floor((oberkante - h) * 100 / 1e-5 + 0.5) * 1e-5);
}

struct Bauauftrag {
    FensterHandle* handle;  // first field: the host finds the handle here
    const FensterSegment* segment;
    const void* anzeige;
};

// The two opening outlines of the result, in metres.
bool OeffnungenInsErgebnis(const FensterKonstDaten& r, FensterErgebnis& e) {
    OeffnungsDaten innen{}, aussen{};
    HoleFensterOeffnung(&r, &innen, &aussen);
    e.anzahlOeffnungen = 1;
    e.oeffnungInnen = static_cast<FensterOeffnungsUmriss*>(std::calloc(1, sizeof(FensterOeffnungsUmriss)));
    e.oeffnungAussen = static_cast<FensterOeffnungsUmriss*>(std::calloc(1, sizeof(FensterOeffnungsUmriss)));
    bool ok = e.oeffnungInnen && e.oeffnungAussen;
    const OeffnungsDaten* quellen[2] = {&innen, &aussen};
    FensterOeffnungsUmriss* ziele[2] = {e.oeffnungInnen, e.oeffnungAussen};
    for (int k = 0; ok && k < 2; ++k) {
        const OeffnungsDaten& q = *quellen[k];
        FensterOeffnungsUmriss& z = *ziele[k];
        z.wert = q.wert * 0.01f;
        if (q.anzahl <= 0) continue;
        z.punkte = static_cast<FensterOeffnungsPunkt*>(std::calloc(size_t(q.anzahl), sizeof(FensterOeffnungsPunkt)));
        if (!z.punkte) {
            ok = false;
            break;
        }
        z.anzahl = q.anzahl;
        for (int32_t i = 0; i < q.anzahl; ++i)
            z.punkte[i] = {q.punkte[i].x * 0.01f, q.punkte[i].y * 0.01f, q.punkte[i].flag > 0 ? 1 : 0};
    }
    EndeOeffnung(&innen);
    EndeOeffnung(&aussen);
    return ok;
}

bool TeilObjekt(FensterHandle& h, void* info40, Bauauftrag& auftrag, FensterErgebnis& e) {
    const FensterDBCallbacks* cb = ovausb::Callbacks();
    e.anzahlObjekte = 1;
    e.objekte = static_cast<void**>(std::calloc(1, sizeof(void*)));
    e.matrizen = static_cast<float*>(std::calloc(16, sizeof(float)));
    if (!e.objekte || !e.matrizen) return false;
    for (int i = 0; i < 4; ++i) e.matrizen[i * 5] = 1.0f;
    const FensterKonstDaten& r = *h.konstruktion;
    if (r.Typ() == 10 && r.I(ovausb::fk::M_MitLaibungsbreite) && r.D(ovausb::fk::M_MakroBreite) > 0)
        e.matrizen[0] = float(r.D(ovausb::fk::M_Laibungsbreite) / r.D(ovausb::fk::M_MakroBreite));
    char** namen = nullptr;
    int32_t anzahl = 0;
    if (!ovausb::KonstTexturListe(h.typ, &namen, &anzahl)) namen = nullptr;
    if (!cb || !cb->ErzeugeSlapObjekt ||
        !cb->ErzeugeSlapObjekt(h.objekt3D, info40, namen, &auftrag, &e.objekte[0])) {
        ovausb::Meldung("MainAppMakeSlapPIObj failed!!", "fens32", __LINE__);
        std::free(e.objekte);
        e.objekte = nullptr;
        e.anzahlObjekte = 0;
        FensterLoescheFensterErgebnis(&e);
        return false;
    }
    return true;
}

}  // namespace fens32bau_impl

namespace ovausb {

int PolyElementeBauen(FensterHandle& h, const FensterSegment* segment, const void*,
                      PolyElemente& liste) {
    liste = PolyElemente{};
    FensterKonstDaten& r = *h.konstruktion;
    int ok = 0;
    switch (r.Typ()) {
    case 3:
    case 5:
        ok = GeneratorAufrufen(r, segment) == 0 && ParametrischeElemente(r, segment, liste);
        break;
    default:
        Meldung("Fehler, unbekannter Fenstertyp !", "fenpoly", __LINE__);
        ok = 0;
    }
    if (!ok) liste.fehler = 1;
    return ok;
}

void PolyElementeFreigeben(PolyElemente& liste) {
    pele_free_all(&liste.anzahlKoor, &liste.koor, &liste.anzahlElemente, &liste.elemente);
    liste = PolyElemente{};
}

// The build: elements, the engine object (or the host's equal one), openings and part object.
int FensterBauen(FensterHandle& h, const FensterSegment* segment, const void* anzeige,
                 FensterErgebnis* ergebnis, bool teilObjekt) {
    uint8_t info40[40] = {};
    PolyElemente liste{};
    if (!PolyElementeBauen(h, segment, anzeige, liste)) {
        PolyElementeFreigeben(liste);
        return 0;
    }
    GibObjekt3DFrei(h);
    const FensterDBCallbacks* cb = Callbacks();
    int fehler = 0;
    const bool vomHost = cb && cb->SucheFensterFuerSlap && cb->SucheFensterFuerSlap(&h, &h.objekt3D, info40);
    if (!vomHost)
        FensterRenderSlabs(liste, h.konstruktion->texturen, &h.objekt3D,
                           reinterpret_cast<kv_slap_info_typ*>(info40), &fehler);
    PolyElementeFreigeben(liste);
    if (fehler) return 0;
    if (teilObjekt && ergebnis) {
        fens32bau_impl::Bauauftrag auftrag{&h, segment, anzeige};
        if (!fens32bau_impl::OeffnungenInsErgebnis(*h.konstruktion, *ergebnis)) {
            FensterLoescheFensterErgebnis(ergebnis);
            GibObjekt3DFrei(h);
            return 0;
        }
        if (!fens32bau_impl::TeilObjekt(h, info40, auftrag, *ergebnis)) return 0;
    }
    if (ergebnis) h.ergebnis = ergebnis;
    return 1;
}

// Creation of a constructed window by list type; the caller's pointer is null after a failure.
int KonstruiertErzeugen(int32_t listType, FensterHandle** handle, float dicke, float hoehe,
                        float links, float rechts, const FensterSegment* segment,
                        const void* anzeige, int32_t nachOben, float oberkante,
                        FensterErgebnis* ergebnis, void (*massSetzen)(FensterKonstDaten&, void*),
                        void* masse) {
    if (ergebnis) std::memset(ergebnis, 0, sizeof *ergebnis);
    FensterHandle* h = *handle;
    if (!h) {
        h = NeuesHandle();
        if (!h) return 0;
        int fehler = 0;
        h->konstruktion = NeuerDatensatz(listType, &fehler);
        if (fehler || !h->konstruktion) {
            HandleFreigeben(h);
            *handle = nullptr;
            return 0;
        }
        h->typ = listType;
        h->wandDicke = dicke;
        h->wandHoehe = hoehe;
        h->gehrungswinkelLinks = links;
        h->gehrungswinkelRechts = rechts;
    } else if (!LiveFenster().Contains(h) || !h->konstruktion) {
        return 0;
    }
    FensterKonstDaten& r = *h->konstruktion;
    h->istKatalog = 0;
    r.SetD(fk::Wanddicke, RundeAuf(dicke, 6) * 100);
    r.SetD(fk::GehrungswinkelLinks, RundeAuf(links, 6));
    r.SetD(fk::GehrungswinkelRechts, RundeAuf(rechts, 6));
    if (massSetzen) massSetzen(r, masse);
    fens32bau_impl::Oberkante(r, nachOben, oberkante);
    h->gehrungLinks = r.I(fk::MitGehrungLinks);
    h->gehrungRechts = r.I(fk::MitGehrungRechts);
    if (!FensterBauen(*h, segment, anzeige, ergebnis, true)) {
        HandleFreigeben(h);
        *handle = nullptr;
        return 0;
    }
    *handle = h;
    return 1;
}

}  // namespace ovausb

namespace fens32bau_impl {

// The common worker of the FensterErzeuge family.
int Erzeugen(int32_t position, int32_t tuer, FensterHandle** handle, float dicke, float hoehe,
             float links, float rechts, const FensterSegment* segment, const void* anzeige,
             int32_t nachOben, float oberkante, FensterErgebnis* ergebnis, bool aeltesteForm) {
    if (!handle) return 0;
    if (ergebnis) std::memset(ergebnis, 0, sizeof *ergebnis);
    const int32_t konst = ovausb::KonstruierbareTypen(), extra = ovausb::ExtraTyp();
    bool katalog;
    int32_t index = position;
    if (*handle) {
        if (!Lebendig(*handle)) return 0;
        index = (*handle)->typ;
        katalog = (*handle)->istKatalog != 0;
    } else if (aeltesteForm) {
        katalog = !(position < konst && position != extra);
        if (katalog && position != extra) index = position - konst;
    } else if (position < konst) {
        katalog = false;
    } else {
        katalog = true;
        if (extra < 0) index = position - konst;
        else if (position != extra) index = position - konst - 1;
    }
    if (katalog) return 0;  // catalogue windows are built by the catalogue placement
    if (!aeltesteForm && !*handle) {
        if (tuer) index = 6;
        else index = SichtbarerTyp(index);
    }
    return ovausb::KonstruiertErzeugen(index, handle, dicke, hoehe, links, rechts, segment, anzeige,
                                       nachOben, oberkante, ergebnis, nullptr, nullptr);
}

struct Masse {
    int32_t listType;
    float breite, hoehe, bruestung, links, rechts;
    bool stichNull;
    bool winkel;
};

void MasseSetzen(FensterKonstDaten& r, void* p) {
    namespace fk = ovausb::fk;
    const Masse& m = *static_cast<Masse*>(p);
    auto v = [](float x) { return ovausb::RundeAuf(x, 5) * 100; };
    r.SetD(fk::Wanddicke, ovausb::RundeAuf(r.D(fk::Wanddicke) / 100, 5) * 100);
    r.SetD(fk::Bruestungshoehe, v(m.bruestung));
    r.SetD(fk::GehrungswinkelLinks, m.winkel ? ovausb::RundeAuf(m.links, 5) : kViertelPi);
    r.SetD(fk::GehrungswinkelRechts, m.winkel ? ovausb::RundeAuf(m.rechts, 5) : kViertelPi);
    switch (m.listType) {
    case 0:
        r.SetD(fk::S_Hoehe, v(m.hoehe));
        r.SetD(fk::S_Breite, v(m.breite));
        if (m.stichNull) r.SetD(fk::S_StichOben, 0);
        break;
    case 1:
        r.SetD(fk::A_HoeheLinks, v(m.hoehe));
        r.SetD(fk::A_HoeheRechts, v(m.hoehe));
        r.SetD(fk::A_Breite, v(m.breite));
        if (m.stichNull) r.SetD(fk::A_StichOben, 0);
        break;
    case 2:
        r.SetD(fk::T_HoeheBasiselement, v(m.hoehe));
        r.SetD(fk::T_Breite, v(m.breite));
        break;
    case 3:
        r.SetD(fk::M_Hoehe, v(m.hoehe));
        r.SetD(fk::M_Breite, v(m.breite));
        break;
    default: break;
    }
}

struct MaxBreite {
    int32_t listType;
    double m;
};

void MaxBreiteSetzen(FensterKonstDaten& r, void* p) {
    namespace fk = ovausb::fk;
    const MaxBreite& b = *static_cast<MaxBreite*>(p);
    const int off = b.listType == 0 ? fk::S_Breite : b.listType == 1 ? fk::A_Breite
                  : b.listType == 2 ? fk::T_Breite : (b.listType == 3 || b.listType == 6) ? fk::M_MakroBreite : -1;
    if (off >= 0 && r.D(off) > b.m) r.SetD(off, b.m);
}

}  // namespace fens32bau_impl

OVAUSB_API int FensterErzeuge(int32_t position, FensterHandle** handle, float dicke, float hoehe,
                              FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, 0, handle, dicke, hoehe, fens32bau_impl::kViertelPi,
                                    fens32bau_impl::kViertelPi, nullptr, nullptr, 0, 0, ergebnis, true);
}

OVAUSB_API int FensterErzeugeV3(int32_t position, FensterHandle** handle, float dicke, float hoehe,
                                float links, float rechts, FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, 0, handle, dicke, hoehe, links, rechts, nullptr,
                                    nullptr, 0, 0, ergebnis, false);
}

OVAUSB_API int FensterErzeugeV65(int32_t position, int32_t tuer, FensterHandle** handle,
                                 float dicke, float hoehe, float links, float rechts,
                                 FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, tuer, handle, dicke, hoehe, links, rechts, nullptr,
                                    nullptr, 0, 0, ergebnis, false);
}

OVAUSB_API int FensterErzeugeV70(int32_t position, int32_t tuer, FensterHandle** handle,
                                 float dicke, float hoehe, float links, float rechts,
                                 const FensterSegment* segment, FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, tuer, handle, dicke, hoehe, links, rechts, segment,
                                    nullptr, 0, 0, ergebnis, false);
}

OVAUSB_API int FensterErzeugeV75(int32_t position, int32_t tuer, FensterHandle** handle,
                                 float dicke, float hoehe, float links, float rechts,
                                 const FensterSegment* segment, const void* anzeige,
                                 FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, tuer, handle, dicke, hoehe, links, rechts, segment,
                                    anzeige, 0, 0, ergebnis, false);
}

OVAUSB_API int FensterErzeugeV80(int32_t position, int32_t tuer, FensterHandle** handle,
                                 float dicke, float hoehe, float links, float rechts,
                                 const FensterSegment* segment, const void* anzeige,
                                 int32_t nachOben, float oberkante, FensterErgebnis* ergebnis) {
    return fens32bau_impl::Erzeugen(position, tuer, handle, dicke, hoehe, links, rechts, segment,
                                    anzeige, nachOben, oberkante, ergebnis, false);
}

OVAUSB_API int FensterKonstErzeugeEx(int32_t listType, FensterHandle** handle, float dicke,
                                     float hoehe, float breite, float fhoehe, float bruestung,
                                     FensterErgebnis* ergebnis) {
    if (!handle) return 0;
    fens32bau_impl::Masse m{listType, breite, fhoehe, bruestung, 0, 0, true, false};
    return ovausb::KonstruiertErzeugen(listType, handle, dicke, hoehe, fens32bau_impl::kViertelPi,
                                       fens32bau_impl::kViertelPi, nullptr, nullptr, 0, 0, ergebnis,
                                       fens32bau_impl::MasseSetzen, &m);
}

OVAUSB_API int FensterKonstErzeugeV3Ex(int32_t listType, FensterHandle** handle, float dicke,
                                       float hoehe, float breite, float fhoehe, float bruestung,
                                       float links, float rechts, FensterErgebnis* ergebnis) {
    if (!handle) return 0;
    fens32bau_impl::Masse m{listType, breite, fhoehe, bruestung, links, rechts, false, true};
    return ovausb::KonstruiertErzeugen(listType, handle, dicke, hoehe, links, rechts, nullptr,
                                       nullptr, 0, 0, ergebnis, fens32bau_impl::MasseSetzen, &m);
}

OVAUSB_API int FensterKonstErzeugeMitMaximalerBreiteV3(int32_t listType, FensterHandle** handle,
                                                       float dicke, float hoehe, float links,
                                                       float rechts, float maxBreite,
                                                       FensterErgebnis* ergebnis) {
    if (!handle) return 0;
    if (ergebnis) std::memset(ergebnis, 0, sizeof *ergebnis);
    if (listType < 0 || listType > 6 || listType == 5) {
        FensterLoesche(handle);
        *handle = nullptr;
        return 0;
    }
    fens32bau_impl::MaxBreite b{listType, ovausb::RundeAuf(maxBreite, 6) * 100};
    FensterHandle* neu = nullptr;
    const int ok = ovausb::KonstruiertErzeugen(listType, &neu, dicke, hoehe, links, rechts, nullptr,
                                               nullptr, 0, 0, ergebnis,
                                               fens32bau_impl::MaxBreiteSetzen, &b);
    *handle = neu;
    return ok;
}

OVAUSB_API int FensterKonstHoleWerte(FensterHandle* h, float* breite, float* hoehe,
                                     float* bruestung, int32_t* gl, float* wl, int32_t* gr,
                                     float* wr) {
    if (!fens32bau_impl::Konstruiert(h)) return 0;
    const FensterKonstDaten& r = *h->konstruktion;
    const bool bekannt = r.Typ() == 3 || r.Typ() == 5 || r.Typ() == 6 || r.Typ() == 10 || r.Typ() == 11;
    if (breite) *breite = bekannt ? float(fens32bau_impl::Breite(r) * 0.01) : 1.0f;
    if (hoehe) *hoehe = float(fens32bau_impl::Gesamthoehe(r));
    if (bruestung) *bruestung = float(r.D(ovausb::fk::Bruestungshoehe) * 0.01);
    if (gl) *gl = r.I(ovausb::fk::MitGehrungLinks);
    if (wl) *wl = float(r.D(ovausb::fk::GehrungswinkelLinks));
    if (gr) *gr = r.I(ovausb::fk::MitGehrungRechts);
    if (wr) *wr = float(r.D(ovausb::fk::GehrungswinkelRechts));
    return 1;
}

OVAUSB_API int FensterKonstHoleWerte45(FensterHandle* h, float* breite, float* hoehe,
                                       float* bruestung, int32_t* gl, float* wl, int32_t* gr,
                                       float* wr, int32_t* wahl, int32_t* links,
                                       int32_t* aussen, float* lichtBreite, float* lichtHoehe) {
    float b = 0, hh = 0;
    if (!FensterKonstHoleWerte(h, &b, &hh, bruestung, gl, wl, gr, wr)) return 0;
    if (breite) *breite = b;
    if (hoehe) *hoehe = hh;
    const FensterKonstDaten& r = *h->konstruktion;
    namespace fk = ovausb::fk;
    const bool bekannt = r.Typ() == 3 || r.Typ() == 5 || r.Typ() == 6 || r.Typ() == 10 || r.Typ() == 11;
    if (wahl) *wahl = r.Typ() == 3 ? 1 : 0;
    if (r.Typ() == 3) {
        const bool innen = r.I(fk::Oeffnungsrichtung) == 3;
        const bool linksAngeschlagen = !r.fluegel.empty() && r.fluegel[0].I(ovausb::fl::Anschlagseite) == 2;
        if (links) *links = innen != linksAngeschlagen ? 1 : 0;
        if (aussen) *aussen = innen ? 0 : 1;
    } else {
        if (links) *links = 1;
        if (aussen) *aussen = 1;
    }
    float lb = 1, lh = 1;
    if (bekannt) {
        lb = b, lh = hh;
        if (r.I(fk::Oeffnungsrichtung) == 1) {
            lb = float(b - (r.D(fk::AnschlagbreiteLinks) + r.D(fk::AnschlagbreiteRechts)) * 0.01);
            lh = float(hh - (r.D(fk::AnschlagbreiteUnten) + r.D(fk::AnschlagbreiteOben)) * 0.01);
        }
    }
    if (lichtBreite) *lichtBreite = lb;
    if (lichtHoehe) *lichtHoehe = lh;
    return 1;
}

OVAUSB_API int FensterKonstSetzeMitGehrung(FensterHandle* h, int32_t links, int32_t rechts) {
    if (!fens32bau_impl::Konstruiert(h)) return 0;
    h->konstruktion->SetI(ovausb::fk::MitGehrungLinks, links);
    h->konstruktion->SetI(ovausb::fk::MitGehrungRechts, rechts);
    h->gehrungLinks = links;
    h->gehrungRechts = rechts;
    return 1;
}

OVAUSB_API int FensterSpiegeln(FensterHandle* h) {
    if (!fens32bau_impl::Konstruiert(h)) return 0;
    FensterKonstDaten& r = *h->konstruktion;
    namespace fk = ovausb::fk;
    auto tauscheD = [&r](int a, int b) {
        const double t = r.D(a);
        r.SetD(a, r.D(b));
        r.SetD(b, t);
    };
    if (r.Typ() == 5) tauscheD(fk::A_HoeheLinks, fk::A_HoeheRechts);
    tauscheD(fk::GehrungswinkelLinks, fk::GehrungswinkelRechts);
    const int32_t gl = r.I(fk::MitGehrungLinks);
    r.SetI(fk::MitGehrungLinks, r.I(fk::MitGehrungRechts));
    r.SetI(fk::MitGehrungRechts, gl);
    std::swap(h->gehrungLinks, h->gehrungRechts);
    tauscheD(fk::AnschlagbreiteLinks, fk::AnschlagbreiteRechts);
    return 1;
}

OVAUSB_API int FensterTestGeometrischGleich(FensterHandle* a, FensterHandle* b) {
    if (!fens32bau_impl::Konstruiert(a) || !fens32bau_impl::Konstruiert(b)) return 0;
    const FensterKonstDaten& p = *a->konstruktion;
    const FensterKonstDaten& q = *b->konstruktion;
    namespace fk = ovausb::fk;
    if (p.Typ() != q.Typ()) return 0;
    auto gleich = [&](int von, int bis) { return std::memcmp(p.bild + von, q.bild + von, size_t(bis - von)) == 0; };
    switch (p.Typ()) {
    case 3: if (!gleich(8, 48)) return 0; break;
    case 5: if (!gleich(8, 128)) return 0; break;
    case 6: if (!gleich(8, 200)) return 0; break;
    case 10: if (p.makroText != q.makroText) return 0; break;
    case 11:
        for (int i = 0; i < 3; ++i)
            if (p.namen[i] != q.namen[i]) return 0;
        break;
    default: return 0;
    }
    if (!gleich(328, 344) || !gleich(368, 384) || !gleich(424, 440)) return 0;
    for (int off = fk::FensterbankInnen; off < fk::FensterbankInnen + 112; off += 8)
        if (std::fabs(p.D(off) - q.D(off)) > 1e-6) return 0;
    if (p.I(fk::Oeffnungsrichtung) != q.I(fk::Oeffnungsrichtung) ||
        p.I(fk::Wandanschlag) != q.I(fk::Wandanschlag))
        return 0;
    return gleich(456, 512) ? 1 : 0;
}

OVAUSB_API int bTestFensterOeffnungZuKlein(const FensterKonstDaten* record) {
    return record ? ovausb::FensterOeffnungZuKlein(*record) : 1;
}

OVAUSB_API int FensterKopiereHandle(FensterHandle* quelle, FensterHandle** kopie) {
    if (!kopie) return 0;
    *kopie = nullptr;
    if (!fens32bau_impl::Lebendig(quelle)) return 0;
    FensterHandle* h = ovausb::NeuesHandle();
    if (!h) return 0;
    *h = *quelle;
    h->katalogDaten = nullptr;
    h->dachKatalogDaten = nullptr;
    h->konstruktion = nullptr;
    h->objekt3D = nullptr;
    h->ergebnis = nullptr;
    bool ok = true;
    if (!quelle->istKatalog && quelle->konstruktion) {
        h->konstruktion = ovausb::KopiereDatensatz(*quelle->konstruktion);
        ok = h->konstruktion != nullptr;
    } else if (quelle->istKatalog) {
        ok = ovausb::KatalogDatenKopieren(*quelle, *h);
    }
    if (!ok) {
        ovausb::HandleFreigeben(h);
        return 0;
    }
    *kopie = h;
    return 1;
}

OVAUSB_API int FensterKopiereHandleMitMassen(FensterHandle* quelle, float breite, float hoehe,
                                             float bruestung, FensterHandle** kopie) {
    if (!FensterKopiereHandle(quelle, kopie)) return 0;
    FensterHandle* h = *kopie;
    if (h->istKatalog || !h->konstruktion) return 0;
    FensterKonstDaten& r = *h->konstruktion;
    namespace fk = ovausb::fk;
    auto v = [](float x) { return ovausb::RundeAuf(x, 6) * 100; };
    r.SetD(fk::Bruestungshoehe, bruestung * 100.0);
    switch (r.Typ()) {
    case 3:
        r.SetD(fk::S_Hoehe, v(hoehe));
        r.SetD(fk::S_Breite, v(breite));
        r.SetD(fk::S_StichOben, 0);
        break;
    case 5:
        r.SetD(fk::A_HoeheLinks, v(hoehe));
        r.SetD(fk::A_HoeheRechts, v(hoehe));
        r.SetD(fk::A_Breite, v(breite));
        r.SetD(fk::A_StichOben, 0);
        break;
    case 6:
        r.SetD(fk::T_Breite, v(breite));
        r.SetD(fk::T_HoeheBasiselement, v(hoehe));
        r.SetI(fk::T_MitOberlicht, 0);
        r.SetI(fk::T_MitBruestungselement, 0);
        break;
    default: break;
    }
    return 1;
}

OVAUSB_API int FensterNeueWandDicke(FensterHandle* h, float dicke, FensterErgebnis* ergebnis) {
    if (ergebnis) std::memset(ergebnis, 0, sizeof *ergebnis);
    if (!fens32bau_impl::Konstruiert(h)) return 0;
    h->wandDicke = dicke;
    h->konstruktion->SetD(ovausb::fk::Wanddicke, ovausb::RundeAuf(dicke, 6) * 100);
    if (!ovausb::FensterBauen(*h, nullptr, nullptr, ergebnis, true)) return 0;
    h->ergebnis = ergebnis;
    return 1;
}

OVAUSB_API int FensterHoleBreite(FensterHandle* h, const FensterSegment* segment, float* tiefe,
                                 float* breite) {
    if (!fens32bau_impl::Lebendig(h)) return 0;
    float t = 0, b = 0;
    if (!h->istKatalog && h->konstruktion) {
        const FensterKonstDaten& r = *h->konstruktion;
        t = float(r.D(ovausb::fk::Anschlagtiefe) * 0.01);
        const int typ = r.Typ();
        if (typ == 3 || typ == 5 || typ == 6 || typ == 11)
            b = float(fens32bau_impl::Breite(r) * 0.01);
        else if (typ == 10)
            b = float(r.D(ovausb::fk::M_MakroBreite) * 0.01);
        else
            ovausb::Meldung("Fehler in 'FensterHoleBreite': Unbekannter Fenstertyp!", "fens32", __LINE__);
    }
    if (segment && segment->anzahl >= 1) b = float(ovausb::LaibungsbreiteInTiefe(t, segment));
    if (tiefe) *tiefe = t;
    if (breite) *breite = b;
    return 1;
}

OVAUSB_API int FensterHoleFlaeche(FensterHandle* h, float* flaeche, char* text, int32_t laenge) {
    if (flaeche) *flaeche = 0;
    if (!fens32bau_impl::Lebendig(h) || h->istDachfenster) return 0;
    if (h->istKatalog || !h->konstruktion) return 1;
    const ovausb::KonturDaten& k = h->konstruktion->aussenKontur;
    GEOM2_Polygon poly{};
    if (!GEOM2_PolygonAnlegen(int(k.size()), &poly)) return 1;
    // The outside outline in metres, centred on its box.
    double xmin = 0, xmax = 0.1, ymin = 0, ymax = 0.1;
    for (const auto& p : k) {
        xmin = std::min(xmin, p.x * 0.01), xmax = std::max(xmax, p.x * 0.01);
        ymin = std::min(ymin, p.y * 0.01), ymax = std::max(ymax, p.y * 0.01);
    }
    for (size_t i = 0; i < k.size(); ++i) {
        poly.points[i].x = double(float(k[i].x * 0.01)) - (xmax - xmin) / 2;
        poly.points[i].y = double(float(k[i].y * 0.01)) - (ymax - ymin) / 2;
    }
    const double a = GEOM2_PolygonFlaecheText(&poly, 1.0, std::abs(laenge), text);
    GEOM2_PolygonFreigeben(&poly);
    if (flaeche) *flaeche = float(a);
    return 1;
}

OVAUSB_API int FensterGetWallProps(FensterHandle* h, void* ziel) {
    if (!fens32bau_impl::Lebendig(h) || !ziel || h->istDachfenster) return 0;
    if (h->istKatalog || !h->konstruktion) return 0;
    FensterKonstDaten& r = *h->konstruktion;
    if (r.wandEigenschaften.empty() && !ovausb::WandEigenschaftenVorgaben(r)) return 0;
    std::memcpy(ziel, r.wandEigenschaften.data(), ovausb::kWandEigenschaftenBytes);
    return 1;
}

OVAUSB_API int FensterSetWallProps(FensterHandle* h, const void* quelle) {
    if (!fens32bau_impl::Lebendig(h) || !quelle || h->istDachfenster) return 0;
    if (h->istKatalog || !h->konstruktion) return 0;
    FensterKonstDaten& r = *h->konstruktion;
    if (r.wandEigenschaften.empty() && !ovausb::WandEigenschaftenVorgaben(r)) return 0;
    std::memcpy(r.wandEigenschaften.data(), quelle, ovausb::kWandEigenschaftenBytes);
    return 1;
}

OVAUSB_API int FensterGetPolyElemente(FensterHandle* h, const FensterSegment* segment,
                                      const void* anzeige, PolyElemente* liste) {
    if (!liste || !fens32bau_impl::Konstruiert(h)) return 0;
    return ovausb::PolyElementeBauen(*h, segment, anzeige, *liste);
}

OVAUSB_API PolyEle* FensterGetPolyElementPtr(int32_t index, PolyElemente* liste) {
    return liste ? pPolyElementZeiger(index, &liste->elemente) : nullptr;
}

OVAUSB_API PolyKoor* FensterGetPolyKoorPtr(int32_t index, PolyElemente* liste) {
    return liste ? pPolyKoorZeiger(index, &liste->koor) : nullptr;
}

OVAUSB_API int FreePolyElemente(PolyElemente* liste) {
    if (liste) ovausb::PolyElementeFreigeben(*liste);
    return 1;
}

OVAUSB_API float LaibungsbreiteInTiefe(float tiefe, const FensterSegment* segment) {
    return float(ovausb::LaibungsbreiteInTiefe(tiefe, segment));
}

OVAUSB_API int FensterKvObjErzeugen(FensterHandle* h, float dx, float dy, float dz,
                                    kvobjtyp** objekt, void* info40) {
    if (!objekt || !fens32bau_impl::Konstruiert(h)) return 0;
    PolyElemente liste{};
    if (!ovausb::PolyElementeBauen(*h, nullptr, nullptr, liste)) {
        ovausb::PolyElementeFreigeben(liste);
        return 0;
    }
    for (int i = 0; i < liste.anzahlElemente; ++i) pele_translate(dx, dy, dz, &liste.elemente[i]);
    const FensterDBCallbacks* cb = ovausb::Callbacks();
    int fehler = 0;
    if (!(cb && cb->SucheFensterFuerSlap && cb->SucheFensterFuerSlap(h, objekt, info40)))
        ovausb::FensterRenderSlabs(liste, h->konstruktion->texturen, objekt,
                                   static_cast<kv_slap_info_typ*>(info40), &fehler);
    ovausb::PolyElementeFreigeben(liste);
    return fehler == 0 && *objekt ? 1 : 0;
}

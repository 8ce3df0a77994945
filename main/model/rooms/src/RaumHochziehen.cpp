#include "RaumHochziehen.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "GanzeWelt.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Modellhilfen.h"
#include "Kontur.h"
#include "Mauerwerkadder.h"
#include "Raum.h"
#include "ResTexte.h"
#include "Segment.h"
#include "SegmentUndo.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Visuhilfen.h"
#include "Wandsaetze.h"
#include "kvobjfile.h"
#include "kvroombuild.h"

namespace raumhochziehen_intern {

constexpr int32_t kTextUnbenannt = 4264;
constexpr uint32_t kTexturiert = 1;
constexpr uint32_t kZweitflag = 8;

matTyp Material(const float f1[3], const float f2[3], float alpha, float ka, float kd, float ks) {
    matTyp m{};
    for (int i = 0; i < 3; ++i) m.diffuse[i] = f1[i], m.specular[i] = f2[i];
    m.alpha = alpha, m.ka = ka, m.kd = kd, m.ks = ks;
    m.texIndex = -1;
    return m;
}

float Feld(const uint8_t* p, size_t o) {
    float f;
    std::memcpy(&f, p + o, sizeof f);
    return f;
}

bool Gleich(const matTyp& a, const matTyp& b) {
    if (a.Bits != b.Bits) return false;
    for (int i = 0; i < 3; ++i)
        if (a.diffuse[i] != b.diffuse[i] || a.specular[i] != b.specular[i]) return false;
    return a.alpha == b.alpha && a.ka == b.ka && a.kd == b.kd && a.ks == b.ks && a.Oe == b.Oe;
}

// The floor (0) or ceiling (1) record the room's segments carry for it; all of them carry the
// same once the room has taken its persistent record.
const tTexturSatz* Flaechensatz(const tkvRaum& raum, int32_t welcher) {
    const tkvSegment* s = raum.dieKontur && raum.dieKontur->AnzahlSegmente() > 0 ? raum.dieKontur->Segment(0) : nullptr;
    return s ? &s->dieRaumTexProps[welcher] : nullptr;
}

bool Unbenannt(const std::string& name) {
    if (name.empty()) return true;
    const char* t = ResText(kTextUnbenannt);
    const std::string platzhalter = t && *t ? t : "<unbenannt>";
    if (platzhalter.size() != name.size()) return false;
    for (size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(platzhalter[i])))
            return false;
    return true;
}

// The room's outline with its hole contours as one horizontal face at the level: seen from
// above for the floor, from below for the ceiling.
void Flaeche(tkvRaum& raum, const tTexturSatz* satz, uint32_t material, float niveau, bool decke) {
    float su = 1, sv = 1;
    if (satz) TexturSkalen(*satz, su, sv);
    tMauerwerkAdder adder;
    // Left-hand points run round the outline anticlockwise and round its holes clockwise.
    adder.AddxyPolygon(raum.dieKontur->V2ArrayLinks(), 0, decke, su, decke ? sv : -sv);
    for (int32_t i = 0; i < raum.dieLoecher.Count; ++i) {
        const auto* loch = raum.dieLoecher.AtAls<tkvKontur>(i);
        if (!loch) continue;
        adder.NeueKontur();
        adder.AddxyPolygon(loch->V2ArrayLinks(), 0, decke, su, decke ? sv : -sv);
    }
    if (!adder.AddXYRoomWall(material, false, decke, niveau, 0)) VisuFehlerVerwerfen();
}

void Benennen(tkvRaum& raum, kviobjtyp* ergebnis) {
    if (!raum.derPersRaum || Unbenannt(raum.derPersRaum->Name)) return;
    kvobjtyp* objekt = nullptr;
    if (!kvGetObjFromIObj(ergebnis, &objekt) || !objekt) return;
    char sprache[16] = {};
    kvGetLanguage(sprache);
    SubObjektNamenSetzen(objekt, sprache, raum.derPersRaum->Name.c_str(), true);
}

constexpr int32_t kTextLichtberechnung = 17068;   // " : Lichtberechnung ändern"
constexpr int32_t kTextRaum = 16955;

// Every segment of the room's outline and hole contours.
template <class F>
void JedesSegment(const tkvRaum& raum, F&& f) {
    auto kontur = [&](tkvKontur* k) {
        for (int32_t i = 0; k && i < k->AnzahlSegmente(); ++i) f(*k->Segment(i));
    };
    kontur(raum.dieKontur);
    for (int32_t i = 0; i < raum.dieLoecher.Count; ++i) kontur(raum.dieLoecher.AtAls<tkvKontur>(i));
}

void Setzen(tkvRaum& raum, const tRaumLichtInfo& info, bool neuAufbauen = true) {
    JedesSegment(raum, [&](tkvSegment& s) {
        s.dieRaumTexProps[0].RLModus = info.Boden.An, s.dieRaumTexProps[0].RLWert = info.Boden.Abstand;
        s.dieRaumTexProps[1].RLModus = info.Decke.An, s.dieRaumTexProps[1].RLWert = info.Decke.Abstand;
        s.dieTexProps.RLModus = info.Waende.An, s.dieTexProps.RLWert = info.Waende.Abstand;
    });
    if (tkvEinGeschoss* g = neuAufbauen && raum.dieMauerliste ? raum.dieMauerliste->dasGeschoss : nullptr)
        GeschossNeuAufbauen(g, false);
}

// The room whose persistent record this is, as the wall list has it now (rooms are traced anew
// after every change of the walls; their persistent records stay).
tkvRaum* RaumVon(tkvMauerliste* liste, const tPersistenterRaum* p) {
    if (!liste || !liste->dieWohnung || !p) return nullptr;
    for (int32_t i = 0; i < liste->dieWohnung->dieRaeume.Count; ++i)
        if (tkvRaum* r = liste->dieWohnung->Raum(i); r && r->derPersRaum == p) return r;
    return nullptr;
}

// The room's light-map settings before a change: undo and redo swap them with the room's.
class tUndoRaumSetzeRLInfo : public tUndoGenerischVeraendern {
public:
    tUndoRaumSetzeRLInfo(tkvRaum& raum)
        : tUndoGenerischVeraendern(raum.derPersRaum, kTextRaum, kTextLichtberechnung, nullptr),
          dieListe(raum.dieMauerliste) {
        Erfassen();
    }
    bool UNDOREDOIntern(int32_t modus) override {
        tkvRaum* r = RaumVon(dieListe, dynamic_cast<tPersistenterRaum*>(dasObjekt));
        if (!r) return false;
        const tRaumLichtInfo jetzt = RaumLichtInfo(*r);
        if (modus == 0) Setzen(*r, dieInfo);
        dieInfo = jetzt;
        return true;
    }

private:
    tkvMauerliste* dieListe = nullptr;
    tRaumLichtInfo dieInfo;
};

}  // namespace raumhochziehen_intern

namespace rhi = raumhochziehen_intern;

matTyp RaumBasismaterial() {
    const float weiss[3] = {1, 1, 1};
    return rhi::Material(weiss, weiss, 0, 0.5f, 0.5f, 0.2f);
}

matTyp RaumTransparentmaterial() {
    const float weiss[3] = {1, 1, 1};
    return rhi::Material(weiss, weiss, 0.25f, 0.5f, 0.5f, 0.2f);
}

matTyp RaumDrittmaterial() {
    const float f1[3] = {0.3f, 0.25f, 0.2f}, f2[3] = {0.4f, 0.4f, 0.4f};
    return rhi::Material(f1, f2, 0, 0.5f, 0.5f, 0);
}

matTyp TexPropsInMaterial(const uint8_t* props, const matTyp& basis) {
    matTyp m = basis;
    if (!props) return m;
    for (int i = 0; i < 3; ++i) m.diffuse[i] = rhi::Feld(props, 2 + 4 * static_cast<size_t>(i));
    if (props[1]) m.Bits |= rhi::kZweitflag;
    else m.Bits &= ~rhi::kZweitflag;
    return m;
}

std::vector<int32_t> MaterialienZusammenfassen(std::vector<matTyp>& materialien) {
    const int32_t n = static_cast<int32_t>(materialien.size());
    std::vector<int32_t> index(static_cast<size_t>(n));
    int32_t c = 0;
    for (int32_t j = 0; j < n; ++j) {
        if (j < RaumErsterMaterialindex) {
            index[static_cast<size_t>(j)] = j;
            c = j + 1;
            continue;
        }
        int32_t k = RaumErsterMaterialindex;
        while (k < c && !rhi::Gleich(materialien[static_cast<size_t>(k)], materialien[static_cast<size_t>(j)])) ++k;
        if (k < c) {
            index[static_cast<size_t>(j)] = k;
            continue;
        }
        index[static_cast<size_t>(j)] = c;
        if (c != j) materialien[static_cast<size_t>(c)] = materialien[static_cast<size_t>(j)];
        if (materialien[static_cast<size_t>(c)].Bits & rhi::kTexturiert) materialien[static_cast<size_t>(c)].texIndex = c;
        ++c;
    }
    materialien.resize(static_cast<size_t>(c));
    return index;
}

std::vector<matTyp> RaumMaterialtabelle(const tkvRaum& raum, const std::vector<matTyp>& waende, bool transparent) {
    std::vector<matTyp> m(RaumErsterMaterialindex, RaumBasismaterial());
    for (size_t i = 0; i < m.size() && i < waende.size(); ++i) m[i] = waende[i];
    const matTyp basis = transparent ? RaumTransparentmaterial() : RaumBasismaterial();
    for (int32_t welcher = 0; welcher < 2; ++welcher) {
        const tTexturSatz* s = rhi::Flaechensatz(raum, welcher);
        m.push_back(TexPropsInMaterial(s ? s->Props : nullptr, basis));
    }
    m.push_back(transparent ? RaumTransparentmaterial() : RaumDrittmaterial());
    return m;
}

tExtraLochLage ExtraLochLageVon(const tkvRaum& raum) {
    tExtraLochLage lage;
    lage.Geclippt = raum.dieKontur && raum.dieKontur->Geclippt();
    tkvEinGeschoss* g = raum.dieMauerliste ? raum.dieMauerliste->dasGeschoss : nullptr;
    lage.OffeneDaecher = lage.Geclippt && g && g->dasGebaeude && g->dasGebaeude->HatOffeneDaecher();
    lage.Dachflaechen = DachflaechenAnzeigen();
    // Roof windows and dormers are not part of the model yet: none cuts a hole.
    lage.DachfensterUndGauben = 0;
    return lage;
}

int32_t RaumExtraLochzahl(const tExtraLochLage& l) {
    if (l.Geclippt && l.OffeneDaecher) return 2;
    if (l.Geclippt) return l.Dachflaechen ? l.DachfensterUndGauben + 1 : 1;
    return l.Dachflaechen ? l.DachfensterUndGauben : 0;
}

std::vector<kvroomholetyp> RaumExtraLoecher(const tkvRaum& raum, bool fuerRaum, const tExtraLochLage& lage) {
    std::vector<kvroomholetyp> loecher;
    if (raum.binDieWohnung() || !lage.Geclippt || !raum.dieKontur) return loecher;
    const std::vector<tV2> ecken = raum.dieKontur->V2ArrayLinks();
    if (ecken.empty()) return loecher;
    tkvEinGeschoss* g = raum.dieMauerliste ? raum.dieMauerliste->dasGeschoss : nullptr;
    kvroomholetyp box{};
    box.boxMin[0] = box.boxMax[0] = ecken[0].x;
    box.boxMin[1] = box.boxMax[1] = ecken[0].y;
    for (const tV2& e : ecken) {
        box.boxMin[0] = std::min(box.boxMin[0], e.x), box.boxMax[0] = std::max(box.boxMax[0], e.x);
        box.boxMin[1] = std::min(box.boxMin[1], e.y), box.boxMax[1] = std::max(box.boxMax[1], e.y);
    }
    box.boxMin[2] = g ? g->dasNiveau(0) : 0;
    box.boxMax[2] = g ? g->dasNiveau(4) : 0;
    const int32_t nummer = fuerRaum ? raum.dieRaumnummer : -2;
    box.otherRoom = !fuerRaum && lage.Dachflaechen ? -4 : nummer;
    loecher.push_back(box);
    if (lage.OffeneDaecher) {
        kvroomholetyp offen = box;
        offen.otherRoom = nummer;
        offen.kindSelector = fuerRaum ? 1 : 0;
        offen.normal[2] = fuerRaum ? 1.0f : -1.0f;
        offen.dist = fuerRaum ? box.boxMin[2] : box.boxMax[2];
        loecher.push_back(offen);
    }
    return loecher;
}

bool RaumHochziehen(tkvRaum& raum, const std::vector<matTyp>& waende, kviobjtyp*& ergebnis) {
    ergebnis = nullptr;
    tkvKontur* kontur = raum.dieKontur;
    if (!kontur || kontur->AnzahlSegmente() == 0) return false;
    std::vector<matTyp> materialien = RaumMaterialtabelle(raum, waende, false);
    const std::vector<int32_t> index = MaterialienZusammenfassen(materialien);
    if (!kvBeginRoom(raum.dieRaumnummer, 0, static_cast<uint32_t>(materialien.size()), 0, materialien.data(),
                     nullptr)) {
        VisuFehlerVerwerfen();
        return true;
    }
    // The walls round the room's holes are raised with their own contours by the wall list.
    kontur->WaendeHochziehen(nullptr, false);
    const auto f = static_cast<size_t>(RaumErsterMaterialindex);
    // An open side (an air space, a gallery) has no surface; a roof that cuts the room closes
    // it from above.
    if (!raum.Offen(false))
        rhi::Flaeche(raum, rhi::Flaechensatz(raum, 0), static_cast<uint32_t>(index[f]), kontur->WandUnten(), false);
    if (!raum.Offen(true) && !kontur->Geclippt())
        rhi::Flaeche(raum, rhi::Flaechensatz(raum, 1), static_cast<uint32_t>(index[f + 1]), kontur->WandOben(), true);
    // The holes roofs cut: the engine takes as many records as were written.
    const std::vector<kvroomholetyp> loecher = RaumExtraLoecher(raum, false, ExtraLochLageVon(raum));
    if (!kvEndRoom(static_cast<uint32_t>(loecher.size()), loecher.empty() ? nullptr : loecher.data(), &ergebnis) ||
        !ergebnis) {
        ergebnis = nullptr;
        VisuFehlerVerwerfen();
        return true;
    }
    rhi::Benennen(raum, ergebnis);
    VisuFehlerVerwerfen();
    return true;
}

// ---- light maps ----------------------------------------------------------------------------------------

void RaumLichtInfoSchreiben(const tRaumLichtInfo& info, uint8_t* ziel) {
    const tLichtSetzung* s[3] = {&info.Boden, &info.Decke, &info.Waende};
    for (int i = 0; i < 3; ++i) {
        ziel[5 * i] = s[i]->An;
        std::memcpy(ziel + 5 * i + 1, &s[i]->Abstand, 4);
    }
}

tRaumLichtInfo RaumLichtInfoLesen(const uint8_t* quelle) {
    tRaumLichtInfo info;
    tLichtSetzung* s[3] = {&info.Boden, &info.Decke, &info.Waende};
    for (int i = 0; i < 3; ++i) {
        s[i]->An = quelle[5 * i];
        std::memcpy(&s[i]->Abstand, quelle + 5 * i + 1, 4);
    }
    return info;
}

tRaumLichtInfo RaumLichtInfo(const tkvRaum& raum) {
    tRaumLichtInfo info;
    const tkvSegment* s = raum.dieKontur && raum.dieKontur->AnzahlSegmente() > 0 ? raum.dieKontur->Segment(0) : nullptr;
    if (!s) return info;
    info.Boden = {s->dieRaumTexProps[0].RLModus, s->dieRaumTexProps[0].RLWert};
    info.Decke = {s->dieRaumTexProps[1].RLModus, s->dieRaumTexProps[1].RLWert};
    info.Waende = {s->dieTexProps.RLModus, s->dieTexProps.RLWert};
    return info;
}

bool RaumSetzeRLInfo(tkvRaum& raum, const tRaumLichtInfo& info, bool mitUndo) {
    if (!raum.derPersRaum) return false;
    if (mitUndo) UndoschrittVersuchen([&] { return new rhi::tUndoRaumSetzeRLInfo(raum); });
    rhi::Setzen(raum, info);
    return true;
}

void RaumSetzeAbtastdichte(tkvRaum& raum, int32_t welche, float abstand) {
    tRaumLichtInfo info = RaumLichtInfo(raum);
    (welche == 0 ? info.Boden : welche == 1 ? info.Decke : info.Waende).Abstand = abstand;
    rhi::Setzen(raum, info, false);
}

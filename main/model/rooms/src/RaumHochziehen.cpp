#include "RaumHochziehen.h"

#include <cctype>
#include <cstring>
#include <string>

#include "GanzeWelt.h"
#include "Kontur.h"
#include "Mauerwerkadder.h"
#include "Raum.h"
#include "ResTexte.h"
#include "Segment.h"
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
    if (!kvEndRoom(0, nullptr, &ergebnis) || !ergebnis) {
        ergebnis = nullptr;
        VisuFehlerVerwerfen();
        return true;
    }
    rhi::Benennen(raum, ergebnis);
    VisuFehlerVerwerfen();
    return true;
}

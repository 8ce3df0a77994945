// The variable railing: one 1640-byte record stored byte for byte in the railing block, plus the
// parts it owns (object file names, post table, own handrail outline, fill record, materials,
// texture properties, origin info). In memory the record is kept as its stored image, read and
// written at its fixed offsets; its reference slots stay zero and the owned parts live beside
// it. The size and count words of the image say which parts exist, and every operation here
// keeps them equal to the parts held.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "OvAusbIntern.h"
#include "OvAusbTreppe.h"

namespace vargel {

constexpr int kRecordBytes = 1640;
constexpr int kTagBytes = 10;
constexpr char kTag[] = "VARGEL0100";
constexpr int kMaterialBytes = 64;
constexpr int kTexPropBytes = 52;
constexpr int kPostTableHead = 16;
constexpr int kPostEntryBytes = 32;
constexpr int kFillBytes = 40;
constexpr int kOriginHead = 20;
constexpr int kSlots = 6;

// Offsets of the record's words.
enum Off : int {
    MaxPfostenAbstand = 4,
    SymbolTyp = 48,
    SymbolFlags = 52,
    SymbolLinienAbstand = 56,
    SymbolAchsAbstand = 60,
    SymbolLinienStil = 64,
    PfadFlags = 88,
    PfadAbstandAnfang = 92,
    BefestigungAn = 136,
    BefestigungTyp = 140,
    BefestigungAbstand = 144,
    Befestigung = 148,
    BefestigungAnfangWieStandard = 228,
    BefestigungAnfang = 232,
    BefestigungEndeWieStandard = 312,
    BefestigungEnde = 316,
    BefestigungVersatz = 400,
    BefestigungHoehe = 404,
    Reserviert412 = 412,
    PfostenAn = 416,
    Hoehe = 420,
    AchsVersatz = 424,
    BasisHoehe = 428,
    PfostenAusrichtung = 432,
    PfostenWinkel = 436,
    KeinPfostenAnfang = 440,
    Pfosten = 468,
    PfostenAnfangWieStandard = 540,
    PfostenAnfang = 544,
    PfostenEndeWieStandard = 616,
    PfostenEnde = 620,
    PfostenTabelleGroesse = 692,
    PfostenTabelleSlot = 696,
    HandlaufAn = 700,
    HandlaufVersatz = 704,
    HandlaufHoehe = 708,
    HandlaufUeberstandAnfang = 712,
    HandlaufUeberstandEnde = 716,
    HandlaufProfil = 720,
    HandlaufMassA = 724,
    HandlaufSegmente = 736,
    KonturAnzahl = 740,
    KonturSlot = 744,
    KonturSlotF = 748,
    KonturSlotI = 752,
    UnterbrechungImmer = 796,
    Unterbrechung = 816,
    Reserviert824 = 824,
    HalterungModus = 828,
    HalterungHoehe = 832,
    HalterungProfil = 836,
    HalterungMassA = 840,
    HalterungMassB = 844,
    HalterungSegmente = 848,
    HalterungGekroepft = 852,
    HalterungKroepfung = 856,
    PlatteAn = 904,
    PlatteTyp = 908,
    PlatteMassA = 912,
    PlatteMassB = 916,
    PlatteSegmente = 920,
    PlatteDicke = 924,
    Reserviert976 = 976,
    FuellungAn = 980,
    FuellungTyp = 984,
    StabProfil = 988,
    FuellungDicke = 992,
    StabBreite = 996,
    StabSegmente = 1000,
    FuellungVersatz = 1004,
    FuellungAbstandAnfang = 1008,
    FuellungAbstandEnde = 1012,
    FuellungAbstandOben = 1016,
    FuellungAbstandUnten = 1020,
    StabRichtung = 1024,
    StabAbstand = 1028,
    FuellungObjektLaenge = 1076,
    FuellungObjektSlot = 1080,
    RahmenAn = 1084,
    RahmenTyp = 1088,
    RahmenDicke = 1092,
    RahmenBreite = 1096,
    RahmenSegmente = 1100,
    HalterAnfang = 1144,
    HalterEnde = 1228,
    HalterOben = 1312,
    HalterUnten = 1396,
    Obergurt = 1480,
    Untergurt = 1544,
    FuellPropsGroesse = 1608,
    FuellPropsSlot = 1612,
    MaterialAnzahl = 1616,
    MaterialSlot = 1620,
    TexPropAnzahl = 1624,
    TexPropSlot = 1628,
    HerkunftGroesse = 1632,
    HerkunftSlot = 1636,
};
// Within a fixing profile: two pieces of five words each (kind, a, b, height, segments).
constexpr int kBefestigungStueck = 20;
// Within a closing rail.
constexpr int GurtAn = 0, GurtTyp = 4, GurtMassA = 8, GurtMassB = 12, GurtSegmente = 16, GurtAbstand = 20;
// Within a row of infill holders.
constexpr int HalterAn = 0, HalterTyp = 4, HalterMassA = 12, HalterMassB = 16, HalterSegmente = 20,
              HalterAnzahl = 28, HalterRand = 32, HalterEintauchen = 40;
// Within the fill record: flags (bit 0 no infill in the first field, bit 1 none in the last),
// then the shortest base that still gets infill.
constexpr int kFuellFlags = 0;
constexpr int kFuellMinLaenge = 4;
// Within a post profile: type, sizes, turn, then the file name's length word and slot.
constexpr int kProfilDateiLaenge = 64;
constexpr int kProfilDateiSlot = 68;

// The length word of file name kind 0..3 (posts general, start, end; infill object).
int DateiLaengenOffset(unsigned kind);

struct VarGelDaten {
    uint8_t bild[kRecordBytes] = {};
    std::string datei[4];  // present exactly when the kind's length word is positive
    std::vector<uint8_t> materialien;   // 64 bytes per entry
    std::vector<uint8_t> texturProps;   // 52 bytes per entry
    std::vector<float> konturXY;        // own handrail outline: x, y per point
    std::vector<float> konturF;         // one float per point
    std::vector<int32_t> konturI;       // one int per point
    bool hatPfostenTabelle = false;
    uint8_t pfostenKopf[kPostTableHead] = {};  // entry count at 0; slot at 4 kept zero
    std::vector<uint8_t> pfostenEintraege;     // 32 bytes per entry
    bool hatFuellProps = false;
    uint8_t fuellProps[kFillBytes] = {};
    bool hatHerkunft = false;
    uint32_t herkunftFlags = 0;
    bool herkunftHatText = false;  // a name whose copy failed leaves the info without text
    std::string herkunftText;

    int32_t I(int off) const { return ovausb::GetI32(bild + off); }
    float F(int off) const { return ovausb::GetF32(bild + off); }
    void SetI(int off, int32_t v) { ovausb::PutI32(bild + off, v); }
    void SetF(int off, float v) { ovausb::PutF32(bild + off, v); }
};

// The railing handles this library made and has not freed.
ovausb::LiveHandles& LiveGelaender();
bool IstGelaender(const VarGelDaten* h);

// The record of the built-in defaults with every owned part (no default file consulted).
VarGelDaten* StandardGelaender();
VarGelDaten* Kopie(const VarGelDaten& quelle);
void Freigeben(VarGelDaten* h);

// Byte size of the block, or -1 when a part the record announces is missing.
int64_t BlockGroesse(const VarGelDaten& h);
// Writes the block; false when the bytes written differ from the computed size.
bool BlockSchreiben(const VarGelDaten& h, uint8_t* ziel, int64_t groesse);
// Reads one block of exactly `laenge` bytes; null (after the message) when it does not hold.
VarGelDaten* BlockLesen(const uint8_t* block, int64_t laenge);

// A new railing: the one of the default railing file at that path, else the built-in defaults;
// registered as live. Null when memory runs out (after the message).
VarGelDaten* Erzeugen(const std::string& standardDatei);

// The folder of the running program and the default railing file below it.
std::string ProgrammOrdner();
std::string StandardDateiPfad();
// Checks the default file and every file of the catalogue folder; 0 at the first that fails.
int KatalogDateienPruefen(const std::string& standardDatei, const std::string& ordner);

// The default origin info: flags 0 and "<UNKNOWN>".
void HerkunftStandard(VarGelDaten& h);
void HerkunftText(VarGelDaten& h, const std::string& text);

}  // namespace vargel

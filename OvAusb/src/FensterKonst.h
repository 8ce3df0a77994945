// The constructed-window record. Its numeric fields live in their stored byte image (952 bytes
// at fixed offsets, the pointer slots of that layout kept zero), so the stored form, the
// byte-wise comparisons and the field take-over of the loader work on one layout; the data
// behind the pointer slots (outlines, members, sash entries, texts, texture properties, wall
// properties) live beside it as owned members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "DlgTextureProps.h"
#include "OvAusbIntern.h"

namespace ovausb {

// A point of an outline: centimetres; the flag marks a point of an arch of 4 or more segments.
struct KonturPunkt {
    double x = 0;
    double y = 0;
    int32_t flag = 0;
};

using KonturDaten = std::vector<KonturPunkt>;

// One mullion, transom or glazing bar (f64 each; angles in degrees).
struct StabDaten {
    double x = 0, y = 0, laenge = 0, winkel = 0, schnittAnfang = 0, schnittEnde = 0;
};

// A member profile inside an image: i32 kind at +0, depth at +8, width at +16.
namespace profil {
constexpr int kArt = 0, kDicke = 8, kBreite = 16;
}

// Offsets of the record's fields.
namespace fk {
constexpr int kBytes = 952;
constexpr int Typ = 0;
// kind block: record type 3
constexpr int S_Hoehe = 8, S_Breite = 16, S_StichOben = 24, S_StichUnten = 32, S_BogenSegmente = 40;
// record type 5
constexpr int A_HoeheLinks = 8, A_HoeheRechts = 16, A_Breite = 24, A_StichOben = 32,
              A_AnzahlPfosten = 40, A_PfostenBreite = 48, A_AbstandLinks = 56,
              A_PfostenAbstand = 64, A_AnzahlRiegel = 80, A_RiegelBreite = 88,
              A_AbstandUnten = 96, A_RiegelAbstand = 104, A_BogenSegmente = 120;
// record type 6
constexpr int T_Breite = 8, T_EingabeRahmenbreite = 16, T_EingabeRahmendicke = 24,
              T_HoeheOberlicht = 32, T_StichOberlicht = 40, T_RiegelBreiteOberlicht = 48,
              T_OberlichtSprossenBreite = 56, T_OberlichtSprossenDicke = 64,
              T_MitOberlicht = 72, T_OberlichtFormTyp = 76,
              T_AnzahlSprossenHorizontalOberlicht = 80, T_AnzahlSprossenVertikalOberlicht = 84,
              T_OberlichtSegmente = 88, T_HoeheBasiselement = 104, T_BasisSprossenBreite = 112,
              T_BasisSprossenDicke = 120, T_AnzahlSprossenHorizontalBasis = 128,
              T_AnzahlSprossenVertikalBasis = 132, T_HoeheBruestungsElement = 136,
              T_RiegelBreiteUnten = 144, T_BruestungselementSprossenBreite = 152,
              T_BruestungselementSprossenDicke = 160, T_MitBruestungselement = 168,
              T_AnzahlSprossenHorizontalBruestungselement = 172,
              T_AnzahlSprossenVertikalBruestungselement = 176,
              T_BruestungselementAusgefuellt = 180, T_HoeheBasiselementAngehoben = 184;
// record type 10
constexpr int M_MakroTextLaenge = 12, M_Hoehe = 16, M_Breite = 24, M_MakroBreite = 32,
              M_MakroHoehe = 40, M_MitLaibungsbreite = 48, M_Laibungsbreite = 56;
// record type 11
constexpr int K_FensterDateiLaenge = 12, K_SchachtDateiLaenge = 20,
              K_AufgeloesteDateiLaenge = 28, K_Versatz = 32, K_Hoehe = 40, K_Breite = 48;
constexpr int Art = 8, ArtBytes = 320;
constexpr int Wanddicke = 328, Bruestungshoehe = 336, Bezugspunkt = 344,
              GehrungswinkelLinks = 368, GehrungswinkelRechts = 376, MitFensterbank = 424,
              NurOeffnungErzeugen = 428, MitGehrungLinks = 432, MitGehrungRechts = 436,
              Wandanschlag = 440, Flags2D = 444, Oeffnungsrichtung = 448,
              AnschlagtiefeVorgabe = 456, AnschlagbreiteLinks = 464, AnschlagbreiteRechts = 472,
              AnschlagbreiteOben = 480, AnschlagbreiteUnten = 488,
              WandEigenschaftenGroesse = 576, TexturAnzahl = 584, AussenKontur = 592,
              InnenKontur = 600, RahmenProfil = 608, Rahmendicke = 616, Rahmenbreite = 624,
              Rahmenmitte = 632, Ueberschlag = 640, AnschlagKontur = 656, Anschlagtiefe = 664,
              PfostenAnzahl = 672, PfostenProfil = 680, Pfosten = 728, RiegelAnzahl = 732,
              RiegelProfil = 736, Riegel = 784, Fluegel = 792, FluegelAnzahl = 796,
              FensterbankInnen = 800, FensterbankAussen = 856, ReserveKontur = 944;
// the sill blocks: seven doubles each
constexpr int FensterbankInnenDicke = 800, FensterbankInnenTiefe = 808,
              FensterbankInnenLaenge = 816, FensterbankInnenVersatz = 824,
              FensterbankInnenUeberstand = 832, FensterbankInnenSeitenueberstand = 840,
              FensterbankAussenDicke = 856, FensterbankAussenTiefe = 864,
              FensterbankAussenLaenge = 872, FensterbankAussenUeberstand = 880,
              FensterbankAussenSeitenueberstand = 896;
}  // namespace fk

// Offsets of a sash entry's fields (224 bytes).
namespace fl {
constexpr int kBytes = 224;
constexpr int Fluegelart = 0, Anschlagseite = 4, VertikalAnzahl = 8,
              VertikalSprossenProfil = 32, VertikalSprossen = 80, HorizontalAnzahl = 84,
              HorizontalSprossenProfil = 104, HorizontalSprossen = 152, FluegelProfil = 160,
              FluegelRahmenDicke = 168, Fluegelrahmenbreite = 176, Mass1 = 184, Mass2 = 192,
              FluegelKontur = 208, GlasKontur = 216;
}  // namespace fl

struct FluegelDaten {
    alignas(8) uint8_t bild[fl::kBytes] = {};
    std::vector<StabDaten> vertikalSprossen;
    std::vector<StabDaten> horizontalSprossen;
    KonturDaten fluegelKontur;
    KonturDaten glasKontur;

    int32_t I(int off) const { return GetI32(bild + off); }
    double D(int off) const { return GetF64(bild + off); }
    void SetI(int off, int32_t v) { PutI32(bild + off, v); }
    void SetD(int off, double v) { PutF64(bild + off, v); }
    void FreeDerived();
};

constexpr int kWandEigenschaftenBytes = 92;

}  // namespace ovausb

struct FensterKonstDaten {
    alignas(8) uint8_t bild[ovausb::fk::kBytes] = {};
    std::string makroText;             // record type 10; length mirrored at offset 12
    bool hatMakroText = false;
    std::string namen[3];              // record type 11: window, light well, resolved file
    bool hatNamen[3] = {false, false, false};
    std::vector<uint8_t> wandEigenschaften;     // 92 bytes or empty
    std::vector<tDlgTextureProps> texturen;     // count mirrored at offset 584
    ovausb::KonturDaten aussenKontur, innenKontur, anschlagKontur, reserveKontur;
    std::vector<ovausb::StabDaten> pfosten, riegel;
    std::vector<ovausb::FluegelDaten> fluegel;  // count mirrored at offset 796

    int32_t I(int off) const { return ovausb::GetI32(bild + off); }
    double D(int off) const { return ovausb::GetF64(bild + off); }
    void SetI(int off, int32_t v) { ovausb::PutI32(bild + off, v); }
    void SetD(int off, double v) { ovausb::PutF64(bild + off, v); }
    int32_t Typ() const { return I(ovausb::fk::Typ); }
};

namespace ovausb {

// Record life.
FensterKonstDaten* NeuerDatensatz(int32_t listType, int* error);
FensterKonstDaten* KopiereDatensatz(const FensterKonstDaten& source);
void AbgeleiteteDatenFreigeben(FensterKonstDaten& record);
void LoescheDatensatz(FensterKonstDaten*& record);
// Makes the wall properties when missing (defaults); 0 for an inconsistent state.
int WandEigenschaftenVorgaben(FensterKonstDaten& record);
// The texture-property records of a record type, with their defaults.
void TexturenVorgaben(FensterKonstDaten& record);
// Keeps the counts in the image equal to the data beside it.
void ZaehlerAbgleichen(FensterKonstDaten& record);

}  // namespace ovausb

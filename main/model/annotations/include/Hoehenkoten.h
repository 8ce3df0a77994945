// Height marks: the level of a storey's floor shown on the plan by a small symbol at a point, a
// level line to a second point and the level figure as a dependent text (a level of 2.755 m
// reads + 2.75 with a raised "5"). Kinds 2 and 3 write the level above sea level into
// additional texts instead ("OK FFB = [NN]m über NN"). The marks of the plan live in one global
// collection, stored per building.
//
// The level shown is the storey's level, not the point's own height: every mark of a storey shows
// the same figure and follows when storey heights change.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Elementsammlungen.h"
#include "Textelement.h"

class tAlleHoehenkoten;
class tovpHoehenkote;

constexpr int32_t KoteUndoResID = 16947;   // "Höhenkote"
constexpr int32_t KoteRecordGroesse = 135;
constexpr int32_t KoteRecordMindestens = 116;
constexpr uint32_t kArtHoehenkoten = 0x2A0000;

// The properties of a mark, also the default of new marks.
struct tKotenProps {
    uint8_t Art = 0;              // 0 rough, 1 finished floor; 2, 3 the same with sea-level texts
    uint8_t TextOben = 1;         // texts above the point, the symbol pointing up
    tTextProps Text;
    uint8_t BeschriftungFolgt = 1;
    tV2 Punkt;
    tV2 Linienende;
    float Textwinkel = 0;
    uint8_t Nachkommastellen = 3;
};

// The default record of new marks, the byte setting the tool writes into the last byte, whether
// "[NN]" is computed from the level, and the project's height of the zero level above sea level.
tKotenProps& KotenVorgabe();
uint8_t& KotenByteVorgabe();
uint8_t& NNWertBerechnenVorgabe();
float& ProjektNNHoehe();

// The plan symbol's sizes: width D (the circle's diameter) and height H for a size factor.
struct tKotenMasse {
    float Breite = 0;
    float Hoehe = 0;
};
tKotenMasse KotenMasseGrundriss(float faktor);

// The level figure: "± 0.00", "+ 2.75", "- 1.25"; mit5 when the half centimetre is raised.
std::string KotenBeschriftung(float hoehe, bool& mit5);
// An additional text with its placeholders replaced: "[Wert]" by the level and "[NN]" by the
// height above sea level (or the level plus it when computed), with the given decimals.
std::string KotenZusatztextAufloesen(const std::string& text, float hoehe, float nn, bool nnBerechnen,
                                     uint8_t stellen, bool zeichnen);

// The level text of a mark: placed by the mark until the user moves it.
class tKotenText : public tAbhaengigerTextMit05 {
public:
    tKotenText(tovpHoehenkote* kote, const tV2& anker);
    tovpHoehenkote* dieKote;
    void PositionNachfuehren(bool folgen) override;
    void NeuePosition(const tV2& anker) override;
};

// An additional text (kinds 2 and 3): placed from the line end.
class tKotenZusatzText : public tAbhaengigerText {
public:
    tKotenZusatzText(tovpHoehenkote* kote, const tV2& anker, const char* text);
    tovpHoehenkote* dieKote;
    void NeuePosition(const tV2& anker) override;
};

class tovpHoehenkote : public tkvInNurEinemGeschossSelektierbares {
public:
    tovpHoehenkote(tkvEinGeschoss* geschoss, bool schnitt, bool mitTexten, const tKotenProps& props,
                   tAlleHoehenkoten* sammlung);
    ~tovpHoehenkote() override;

    tAlleHoehenkoten* MeineHoehenkoten = nullptr;
    tKotenProps dieProps;
    std::string dieBeschriftung;
    std::unique_ptr<tKotenText> derKotentext;
    uint8_t wirdVerschoben = 0;
    float derLinienrahmen[4] = {};
    float derSymbolrahmen[4] = {};
    uint8_t istSchnittkote = 0;
    std::unique_ptr<tKotenZusatzText> derZusatzText1, derZusatzText2, derZusatzTextFrei;
    uint8_t NNWertBerechnen = 0;

    // ---- the element ----
    int32_t TypeInfoID() override { return 1; }
    int32_t UndoResID() override { return KoteUndoResID; }
    bool KannClipboard() override { return false; }
    bool istKonstruktivesElement() override { return false; }
    bool imSchnittSichtbar() override { return false; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    void VerschiebeHorizontal(const tV2& d) override;
    void TransformiereLinear(const tTransformMitDet& t) override;
    bool HoleEcken(tV2* ecken, const void* ansicht) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    int32_t nBytesZumSpeichern() override;
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

    // ---- the mark ----
    virtual void denTextErzeugen(const tV2& anker);
    virtual void denTextErzeugenEX(const tV2& anker, const char* text1, const char* textFrei, const char* text2);
    virtual float dieHoehe();

    void BerechneEcken();
    void BerechneBeschriftung();
    // After the point or the line end moved: label, corners and the level text follow.
    void PunkteNachgefuehrt();
    void SetzeProps(const tKotenProps& props, bool invalidieren);
    void GeschossVerschieben();
    // The additional text shown: text 2 when "[NN]" is computed, else text 1.
    tKotenZusatzText* GezeigterZusatztext() const;
    void MaleMitAbbildung(HDC dc, const tWeltAbbildung& a, bool blass);

    // Reads a stored mark (at least 116 bytes of record); nil with the reason when it is short
    // or its storey is unknown. The cursor moves past the whole image.
    static tovpHoehenkote* AusSpeicher(tAlleHoehenkoten* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                       std::string& fehler);
};

class tAlleHoehenkoten : public tGlobaleSammlung {
public:
    tAlleHoehenkoten();
    ~tAlleHoehenkoten() override { FreeAll(); }
    tMelderang Melderang() const override { return tMelderang::Hoehenkoten; }

    tovpHoehenkote* Kote(int32_t i) const;
    // A plan mark with its texts, inserted with undo; nil when it cannot be made.
    tovpHoehenkote* NeueKote(tkvEinGeschoss* geschoss, const tKotenProps& props, bool invalidieren);
    std::vector<tovpHoehenkote*> KotenDesGebaeudes(tovpGebaeude* gebaeude) const;
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
    // Every mark of the storey (all for nil) shows its storey's level again.
    void GeschossVerschieben(tkvEinGeschoss* geschoss);
};

tAlleHoehenkoten& AlleHoehenkoten();
void AlleHoehenkotenFreigeben();
// Registers the block of height marks with the project file and the marks as a plan layer.
void HoehenkotenAnmelden();

// Texts of the plan: one or more lines in one font and colour at an anchor point, turned by
// quarter turns, by the building's rotation and by a free angle. The text is the base of every
// label of the system (height-mark figures and the like derive from it); the texts the user
// places live in the one global text collection of the project.
//
// The box (four corners) is kept in world coordinates, so hit tests and invalidation need no
// device. One font unit is one typographic point on paper, 0.00035277777 m, which spans
// 0.00035277777 x M x Weltfaktor world units (M the plot scale, read each time it is used).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Bemassung.h"
#include "Elementsammlungen.h"

class tkvAlleTexte;
class tovpGebaeude;

constexpr int32_t TextTypeInfo = 20;
constexpr int32_t TextUndoResID = 16944;      // "Beschriftung"
constexpr int32_t TextRecordGroesse = 102;
constexpr int32_t TextRecordMindestens = 89;
constexpr uint32_t kArtTexte = 0x90000;
// Quarter-turn indices beyond this magnitude (400 pi) are damaged and read as 0.
constexpr int32_t kTextViertelGrenze = 1256;

class tkvText : public tkvSelektierbares {
public:
    tkvText(tkvAlleTexte* sammlung, const tTextProps& props, const tV2& anker, const char* text,
            tkvEinGeschoss* geschoss, bool folgtGebaeude);
    // A text with a free angle: the form the tools and the loader make.
    static tkvText* CreateMitWinkel(tkvAlleTexte* sammlung, const tTextProps& props, const tV2& anker,
                                   const char* text, tkvEinGeschoss* geschoss, bool folgtGebaeude, float freierWinkel);

    tTextProps dieTextProps;
    uint8_t mitGebaeudeDrehen = 1;
    std::string derText;
    tV2 derAnker;
    int32_t dieBlockbreite = 0;
    int32_t dieBlockhoehe = 0;
    int32_t dieZeilenhoehe = 0;
    int32_t dieZeilenzahl = 0;
    int32_t dieExportZeilenhoehe = 0;
    uint8_t nichtGemessen = 1;   // the box is a screen measurement, enlarged by dieFUnsicherheit
    tkvAlleTexte* meineSammlung = nullptr;
    uint8_t ohneRandabstand = 0;
    float derFreieWinkel = 0;
    uint8_t vonHandVerschoben = 0;
    void* der2DText = nullptr;

    // ---- the element ----
    int32_t TypeInfoID() override { return TextTypeInfo; }
    int32_t UndoResID() override { return TextUndoResID; }
    bool KannClipboard() override { return false; }
    bool istKonstruktivesElement() override { return false; }
    bool imSchnittSichtbar() override { return false; }
    bool alsPlanTeilNumerischVerschiebbar(int32_t) override { return true; }
    bool AllgemeinLoeschenIntern(bool& flag) override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    void VerschiebeHorizontal(const tV2& d) override;
    // The anchor follows the transform (a building turned or mirrored); the angle stays.
    void TransformiereLinear(const tTransformMitDet& t) override;
    void RotiereRelativ(const tV2& zentrum, float winkel) override;
    void dasRotationsZentrum(tV2& punkt) override { punkt = derAnker; }
    bool HoleEcken(tV2* ecken, const void* ansicht) override;
    void MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) override;
    tkvSelektierbares* KopieVonElement(void* geschoss) override;
    int32_t nBytesZumSpeichern() override { return static_cast<int32_t>(derText.size()) + TextRecordGroesse + 1; }
    bool inSpeicherSchreiben(tSpeicherCursor& c) override;

    // ---- the text ----
    virtual void SetzeText(const char* text);
    virtual void NeuePosition(const tV2& anker);
    virtual bool Rotiere();
    // The angle of the lines: quarter turns, the building's rotation when followed, the free angle.
    virtual float TextPhi();
    virtual float dieFUnsicherheit() { return 1.5f; }
    // Writes a raised "5" behind the lines when the text has one; the font may be replaced.
    virtual void Evtl5Ausgeben(HDC dc, HFONT& schrift, float winkel) { (void)dc, (void)schrift, (void)winkel; }
    virtual void neuerTextOderPosition(bool invalidieren, bool folgen);

    void NeueTextProps();
    void NeuePositionMitUndo(const tV2& anker);
    void BerechneTextrahmen(HDC dc, HFONT schrift);
    void BerechneEcken();
    void BerechneEckenEx(int32_t hoehe);
    void RotationBeschraenken();
    // World units of one font unit (with the uncertainty while unmeasured when asked).
    float Fonteinheit(bool mitUnsicherheit);
    // The lines of the text (an empty text has one empty line).
    std::vector<std::string> Zeilen() const;
    // The drawing with the plan mapping; the pale flag draws the lightened colour.
    void MaleMitAbbildung(HDC dc, const tWeltAbbildung& a, bool blass, bool rahmen);

    // Reads a stored text (at least 89 bytes of record); nil with the reason when it is short.
    static tkvText* AusSpeicher(tkvAlleTexte* sammlung, tSpeicherCursor& c, tovpGebaeude* gebaeude,
                                std::string& fehler);
};

// A text that belongs to another element and mirrors one text field of it (nil: its own).
class tAbhaengigerText : public tkvText {
public:
    tAbhaengigerText(tkvSelektierbares* besitzer, std::string* quelle, const tTextProps& props, const tV2& anker,
                     const char* text, tkvEinGeschoss* geschoss);
    tkvSelektierbares* derBesitzer;   // not owned
    std::string* dieTextquelle;       // the owner's field, or nil

    tkvEinGeschoss* dasGeschoss() override { return derBesitzer ? derBesitzer->dasGeschoss() : nullptr; }
    bool AllgemeinLoeschenIntern(bool& flag) override { flag = false; return false; }
    bool SollKopiertWerden() override { return false; }
    bool Loeschbar() override { return false; }
    bool WerdeGeloeschtMit(tkvSelektierbares* element) override;
    void SetzeText(const char* text) override;
    float dieFUnsicherheit() override { return 1.0f; }
    void neuerTextOderPosition(bool invalidieren, bool folgen) override;
    virtual void PositionNachfuehren(bool folgen) { (void)folgen; }
};

// A dependent text whose figure may end in a raised "5" (half centimetres).
class tAbhaengigerTextMit05 : public tAbhaengigerText {
public:
    using tAbhaengigerText::tAbhaengigerText;
    uint8_t mit05 = 0;
    void Evtl5Ausgeben(HDC dc, HFONT& schrift, float winkel) override;
};

// ---- the text collections --------------------------------------------------------------------------

class tkvAlleTexte : public tGlobaleSammlung {
public:
    tkvAlleTexte();
    ~tkvAlleTexte() override { FreeAll(); }
    tMelderang Melderang() const override { return tMelderang::Texte; }

    tkvText* Text(int32_t i) const;
    void Insert(void* item) override;
    std::vector<tkvText*> TexteDesGebaeudes(tovpGebaeude* gebaeude) const;
    // Header {12, version 0, count} and the images; an empty block without texts.
    bool BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block);
    // False with the reason for a damaged header or a newer version (nothing read); a damaged
    // text is skipped and the rest read.
    bool BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler);
};

// The free texts of the project.
tkvAlleTexte& GlobaleTexte();
void AlleGlobalenTexteFreigeben();

// What new texts take: the font, whether they turn with the building, and the free angle.
struct tTextVorgaben {
    tTextProps Schrift;
    uint8_t mitGebaeudeDrehen = 1;
    float freierWinkel = 0;
};
tTextVorgaben& TextVorgaben();

// Registers the text block with the project file and the texts as a plan layer.
void TextbloeckeAnmelden();

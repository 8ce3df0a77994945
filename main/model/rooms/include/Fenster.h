// Windows of the window library: an opening whose frames, glazing and 3D object the window
// library builds from its handle. The window keeps that handle, takes the hole it cuts and the
// reference corners of its outline from the library, shows the library's plan symbol placed on
// its corners, and stores the library's own record inside its memory image.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fensterhandle.h"
#include "Tuer.h"
#include "Tuerabbild.h"
#include "Wandoeffnung.h"

class tkvMauerliste;
struct kviobjtyp;

constexpr int32_t FensterTypeInfo = 7;
// A door built by the window library goes to the clipboard with this element type.
constexpr int32_t FensterTuerClipboardTyp = 47;
constexpr int32_t FensterKopfGroesse = 48;
constexpr int32_t FensterZusatzGroesse = 528;
constexpr int32_t FensterLinieGroesse = 20;

// The window types of row 0 of the window type table: the library's constructed types first,
// then its catalogue types. Filled on first use from the window library, which also receives
// the program's callbacks for the objects it builds.
struct tFenstertypen {
    bool geladen = false;
    int32_t Anzahl = 0;
    int32_t Konstruierbar = 0;
    std::vector<std::string> Namen;
    // The type's name up to the first "|"; "Fenster" when the table is not loaded.
    std::string Name(int32_t typ) const;
};
const tFenstertypen& Fenstertypen();
bool FensterTypenHolen(int32_t& anzahl, int32_t& konstruierbar, std::vector<std::string>& namen);

// The values a new window is made with (the window tool's current ones).
struct tFensterVorgabe {
    int32_t Typ = 0;
    float Breite = 1.01f;
    float Hoehe = 1.26f;
    float Bruestung = 0.885f;
};

// A built window of the library: its handle and the result record the handle refers to. Freed
// in that order (the handle frees its result's contents), also when a window is not made.
struct tFensterBau {
    FensterHandle* Handle = nullptr;
    std::unique_ptr<FensterErgebnis> Ergebnis;
    tFensterBau() = default;
    tFensterBau(tFensterBau&& b) noexcept : Handle(b.Handle), Ergebnis(std::move(b.Ergebnis)) { b.Handle = nullptr; }
    tFensterBau& operator=(tFensterBau&& b) noexcept;
    tFensterBau(const tFensterBau&) = delete;
    tFensterBau& operator=(const tFensterBau&) = delete;
    ~tFensterBau() { Freigeben(); }
    void Freigeben();
    explicit operator bool() const { return Handle != nullptr; }
};

class tkvNeuesFenster : public tkvSelektierbaresMitWandoeffnung {
public:
    // Takes the built window (freed with the element); throws without one, leaving it to the
    // caller.
    tkvNeuesFenster(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda, bool seite,
                    int32_t typ, tFensterBau&& bau, bool istTuer = false);

    int32_t derTyp = 0;   // the window type (0 for a door of the window library)
    bool istTuer = false;
    bool istGeschossfenster = false;
    float dieGehrungswinkel[2] = {0, 0};
    float dieAussenbreite = 0;
    float dasLambdaKopie = 0;
    tV2 dieRefEcken[4];
    tV2 derGegenpunkt;
    // Fields of the stored record that the program keeps for the label, the axis dimensioning
    // and the window's looks.
    uint8_t derBRHStil[68] = {};
    int32_t derBRHVersatz[2] = {};
    int32_t dieBRHFlags[2] = {1, 1};
    uint8_t dieAnimationsmerker[44] = {};
    bool mitAchsmass = false;
    uint8_t dieAchsmassDaten[160] = {};
    int32_t dasBRHFormatwort = 0;
    int32_t derAchsmassZustand = 0;
    uint8_t dasBRHFormat[5] = {};
    uint8_t dieLinieInnen[FensterLinieGroesse] = {};
    uint8_t dieLinieAussen[FensterLinieGroesse] = {};
    uint8_t dieFuellung2D[FensterLinieGroesse] = {};
    int32_t derLinientyp = 0;
    bool dieFuellung = false;
    tErsatzZeichnung dasSymbol;
    bool SymbolGueltig = false;

    FensterHandle* Handle() const { return derBau.Handle; }
    int32_t TypeInfoID() override { return istTuer ? TuerTypeInfo : FensterTypeInfo; }
    int32_t UndoResID() override { return istTuer ? 16949 : 16950; }
    int32_t MeinTyp() const override { return istTuer ? OeffnungTuer : OeffnungFenster; }
    void dasLoch(tLochmasse& m) const override { m = dieLochmasse; }
    const tOeffnungsUmriss& OeffnungAussen(int32_t loch) const override;
    const tOeffnungsUmriss& OeffnungInnen(int32_t loch) const override;
    void BerechneBreiteUndEcken() override;
    // Remakes the plan symbol from the library for the current corners and wall thickness.
    void ErsatzNeuBerechnen();
    // The window area and its text from the library.
    bool Flaeche(float& flaeche, std::string& text) const;
    // The clipboard block: {element type, 1, size of the library record} and the record.
    std::vector<uint8_t> ClipboardBlock() const;
    // The window's 3D object in the views: the library's object placed in the wall (made on first
    // use, moved with the window); nil without one.
    kviobjtyp* Instanz3D();
    void Instanzen3D(std::vector<kviobjtyp*>& instanzen) override {
        if (kviobjtyp* i = Instanz3D()) instanzen.push_back(i);
    }

    // The window dialog on a copy of the handle; confirmed, the window takes the edited copy.
    bool DBLCLKIntern() override;
    tUndoObjekt* ErzeugeUndoObjektIntern(int32_t art) override;
    // The library's stored record of the window (empty when it gives none).
    std::vector<uint8_t> Record() const;
    // Rebuilds the window from a stored record and fits it into its wall again (a dialog's edit,
    // its undo); false leaves the window as it was.
    bool NeuerRecord(const std::vector<uint8_t>& record);

private:
    tFensterBau derBau;
    // Goes before the handle that owns the object it shows (members end in reverse order).
    struct tInstanz {
        kviobjtyp* p = nullptr;
        tInstanz() = default;
        tInstanz(const tInstanz&) = delete;
        tInstanz& operator=(const tInstanz&) = delete;
        ~tInstanz();
    } dieInstanz;
    tOeffnungsUmriss dieInnen, dieAussen;
    void OeffnungenUebernehmen();
    void SymbolPlatzieren(const Surro2DDaten& s);
};

// The window dialog: edits the handle copy it is given and answers whether the user confirmed.
// None is installed while the dialog library is not part of the program (an edit then counts
// as cancelled); tests install their own.
using tFensterDialog = std::function<bool(tkvNeuesFenster& fenster, FensterHandle* kopie)>;
tFensterDialog& FensterDialog();

// Makes a constructed window of a type with the given size for a wall of the given thickness
// and height; nil (and no handle) when the library is absent or fails.
tFensterBau FensterHandleErzeugen(int32_t typ, float dicke, float hoehe, float breite, float hoch, float bruestung);
// Rebuilds a window from the library's stored record; empty when the record is refused.
tFensterBau FensterAusRecord(float dicke, const uint8_t* record, int32_t groesse);
// Inserts a window at a plan point into the wall there; nil when there is no wall, the library
// builds no window or it collides with an opening of that wall.
tkvNeuesFenster* FensterEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tFensterVorgabe& vorgabe);
// Pastes a window's clipboard block at a plan point. Nil with the reason for a foreign or
// damaged block, a record the library refuses, or no place.
tkvNeuesFenster* FensterEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block,
                                           size_t groesse, std::string& fehler);

// One hole outline of the library's result (depth 0 or less: unbounded).
tOeffnungsUmriss FensterUmriss(const FensterOeffnungsUmriss& q);


// The memory image (behind the envelope of kind 3).
int32_t FensterAbbildGroesse(const tkvNeuesFenster& f);
bool FensterAbbildSchreiben(const tkvNeuesFenster& f, tSpeicherCursor& c);
tLadeErgebnis FensterAbbildLesen(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler,
                                 tkvNeuesFenster** fenster = nullptr);

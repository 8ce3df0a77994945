// Door managers: the door catalogue of the program's door folder and of the folders that door
// extensions register, and the numbered door types the door tool, the dialogs and the doors ask
// about. A door type's low 16 bits index the sorted list of built-in frames and extension
// folders (bit 15 marks an invalid type); its high 16 bits index a frame inside an extension
// folder. Stored doors find their frame by file name, so types may change between runs.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BPObjekt.h"
#include "Tuerkatalog.h"

class tTuerenErweiterer;

constexpr int32_t TuertypUngueltig = 0x8000;
constexpr int32_t ExtSpeicherKopf = 28;

// The catalogue of one folder: its frames and leaves, each frame numbered by its place.
class tovSimplerTuerenverwalter : public TBPObject {
public:
    // Searches the folder for catalogue objects ("ovo", then "zv3", and "kvo" only when no frame
    // was found); an empty folder text searches nothing.
    explicit tovSimplerTuerenverwalter(const char* wurzel);
    ~tovSimplerTuerenverwalter() override;

    std::string dieWurzel;
    tAlleZargen dieTuerZargen;
    tAlleBlaetter dieTuerBlaetter;

    // The frame a stored frame reference names (by file name, without regard to case) with its
    // two leaf choices; nil (both -1) when there is none or the reference is damaged.
    virtual tZargenInfo* ZargeAusSpeicher(const uint8_t* verweis, size_t laenge, int32_t blaetter[2],
                                          int32_t hoechsteReihe);
    // The frame of a file name, else of the name with each catalogue extension appended.
    virtual tZargenInfo* ZargeAusNamen(const std::string& name);
    virtual tZargenInfo* ZargeFuer(int32_t typ);
    virtual int32_t EsGibtNTueren();
    virtual bool TuerenTypOK(int32_t typ);

    // Leaves to their frames, then every frame and leaf numbered by its place.
    void Ordnen();
};

// The catalogue of a folder an extension registered.
class tExtTuerenverwalter : public tovSimplerTuerenverwalter {
public:
    // Throws without an extension. The identifier may be nil (none).
    tExtTuerenverwalter(tTuerenErweiterer* erweiterer, FARPROC dialog, uint8_t sortierklasse, const char* tip,
                        HBITMAP bild, const char* wurzel, const uint8_t* kennung);
    ~tExtTuerenverwalter() override;

    tTuerenErweiterer* derErweiterer = nullptr;   // not owned: the collection owns the extensions
    HBITMAP dasBild = nullptr;                    // owned
    std::string derTip;
    uint8_t dieSortierklasse = 0;
    FARPROC derDialog = nullptr;
    uint8_t dieKennung[16] = {};
    // {28, root length + 29, identifier, root length + 1}, the root folder and a zero byte: the
    // frames of this folder carry it behind their references.
    std::vector<uint8_t> derExtSpeicher;

    // Gives every frame of the folder the record behind its reference.
    void ExtSpeicherVerteilen();
    bool mitStandardDlg() const { return derDialog == nullptr; }
    bool HatKennung() const;
    // The index of the frame of that file name (path and case do not count); -1 when none.
    int32_t ZargenIDAusDateiname(const char* pfad) const;
};

// The folders the extensions registered, owning them and the extensions.
class tExtTuerenverwalterCollection : public TCollection {
public:
    // Asks every extension to register its folders (one that fails is passed over); throws when
    // none registered a folder.
    explicit tExtTuerenverwalterCollection(std::vector<tTuerenErweiterer*> erweiterer);
    ~tExtTuerenverwalterCollection() override;
    std::vector<tTuerenErweiterer*> dieErweiterer;   // owned

    tExtTuerenverwalter* Verwalter(int32_t i) const { return AtAls<tExtTuerenverwalter>(i); }
    bool AddDir(tTuerenErweiterer* erweiterer, const uint8_t* kennung, const char* wurzel, HBITMAP bild,
                const char* tip, int32_t sortierklasse, FARPROC dialog, void** manager, int32_t* rahmenzahl);
    tExtTuerenverwalter* VerwalterMitGUID(const uint8_t* kennung) const;
    // The first folder whose last path component equals the path's and whose having an
    // identifier equals mitKennung.
    tExtTuerenverwalter* VerwalterMitWurzel(const std::string& pfad, bool mitKennung) const;
};

// One entry of the type list: a built-in frame or an extension folder.
class tZargeOderDir : public TBPObject {
public:
    uint8_t dieSortierklasse = 1;
    std::string derName;
    virtual tZargenInfo* ZargeFuer(int32_t sub) = 0;
    virtual bool SubIDOK(int32_t sub) = 0;
    virtual bool HatSubIDS() = 0;
    virtual bool MitDlg() = 0;
    virtual void NeuDurchnumerieren(int32_t index) = 0;
};

// Ordered by sort class, then by name without regard to case.
class tZargenUndDirs : public TSortedCollection {
public:
    tZargenUndDirs() : TSortedCollection(true, 10, 1) {}
    int32_t Compare(void* a, void* b) override;
    tZargeOderDir* Eintrag(int32_t i) const { return AtAls<tZargeOderDir>(i); }
};

// The program's door manager: the door folder's frames and the extension folders as one
// numbered list of door types.
class tovTuerenverwalter : public tovSimplerTuerenverwalter {
public:
    // Reads the folder's frames and, given extensions (the folder's door extension libraries),
    // the folders they register.
    tovTuerenverwalter(const char* ordner, std::vector<tTuerenErweiterer*> erweiterer);
    ~tovTuerenverwalter() override;

    std::unique_ptr<tExtTuerenverwalterCollection> dieExternen;
    tZargenUndDirs dieZargenUndDirs;
    tZargeOderDir* aktZoD = nullptr;

    // Makes the type list anew from the frames and folders and numbers it.
    void TypenAufbauen();

    tZargenInfo* ZargeAusSpeicher(const uint8_t* verweis, size_t laenge, int32_t blaetter[2],
                                  int32_t hoechsteReihe) override;
    tZargenInfo* ZargeFuer(int32_t typ) override;
    int32_t EsGibtNTueren() override;
    bool TuerenTypOK(int32_t typ) override;
    bool TypHatSubIDS(int32_t eintrag);
    bool MitDlg(int32_t eintrag);
    // True when the manager is one of the extension folders (the cookie extensions hand back).
    bool CookieOK(const void* manager) const;
};

// ---- the one manager of the program -----------------------------------------------------------------
// Makes the manager of a door folder (an empty text: none) with the folder's door extensions
// (handed over; the program collects them from the folder and its settings). True when a
// manager exists.
bool TuerenverwalterAnlegen(const char* ordner, std::vector<tTuerenErweiterer*> erweiterer = {});
void TuerenverwalterFreigeben();
tovTuerenverwalter* Tuerenverwalter();

int32_t AnzahlTuertypen();
bool TuertypGueltig(int32_t typ);
bool TuertypHatUntertypen(int32_t typ);
bool TuertypMitEigenemDialog(int32_t typ);
tZargenInfo* ZargeFuerNr(int32_t typ);
tZargenInfo* ZargeAusVerweis(const uint8_t* verweis, size_t laenge, int32_t blaetter[2], int32_t hoechsteReihe);
tZargenInfo* ZargeMitNamen(const std::string& name);
tBlattInfo* BlattInfoVonZarge(const tZargenInfo* zarge, int32_t reihe, int32_t index);

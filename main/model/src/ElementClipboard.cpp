// Element clipboard: writing an element's block, checking and reading blocks, pasting, copies.
#include "ElementClipboard.h"

#include <windows.h>

#include <cstring>

#include "Meldungen.h"
#include "ResTexte.h"
#include "Selektierbares.h"
#include "Weltbetrachter.h"

namespace {
constexpr int32_t MaxArt = 60;
tClipboardLeser gLeser[MaxArt + 1] = {};
tClipboardArtVon gArtVon = nullptr;

bool ArtImClipboard(int32_t art) {
    static const int32_t arten[] = {5, 6, 7, 8, 9, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 25, 28, 29,
                                    32, 44, 47, 48, 51, 52, 53, 56, 59};
    for (int32_t a : arten)
        if (a == art) return true;
    return false;
}

void BlockAblehnen(const std::string& grund) {
    Fehlermeldung("Die Zwischenablage enthält keine gültigen Elementdaten: %s", Argumente(grund.c_str()));
}
}  // namespace

uint32_t ElementClipboardFormat() {
    static UINT format = 0;
    if (!format) {
        const char* name = ResText(ClipboardFormatTextID);
        format = ::RegisterClipboardFormatA(name && *name ? name : "OrvanClipboardFormatName");
    }
    return format;
}

bool ClipboardLeserRegistrieren(int32_t art, tClipboardLeser leser) {
    if (!ArtImClipboard(art)) return false;
    gLeser[art] = leser;
    return true;
}

bool ClipboardArtBekannt(int32_t art) { return art >= 0 && art <= MaxArt && ArtImClipboard(art) && gLeser[art]; }

void ClipboardArtAbbildungSetzen(tClipboardArtVon abbildung) { gArtVon = abbildung; }
int32_t ClipboardArt(tkvSelektierbares* e) { return gArtVon ? gArtVon(e) : e->TypeInfoID(); }

// ---- checking ----

namespace {
// An object image at the cursor: its header's second Longint is its size.
bool BildGroesse(const uint8_t* p, size_t rest, int32_t& groesse) {
    if (rest < 8) return false;
    int32_t kopf;
    std::memcpy(&kopf, p, 4);
    std::memcpy(&groesse, p + 4, 4);
    return kopf >= 8 && groesse >= kopf && static_cast<size_t>(groesse) <= rest;
}

// The 2D elements' record: it begins with the element's head block, whose first Longint is its
// own size (at least 13 bytes: the element's kind is its byte 12) and which lies within the
// record; the kind's own data behind it is checked by the element's reader.
constexpr int32_t kArt2DElement = 56;
constexpr size_t k2DKopfMindestens = 13;
bool ZweiDKopfPasst(const uint8_t* p, size_t rest) {
    if (rest < 4) return false;
    int32_t n = 0;
    std::memcpy(&n, p, 4);
    return n >= 0 && static_cast<size_t>(n) >= k2DKopfMindestens && static_cast<size_t>(n) <= rest;
}
}  // namespace

bool ClipboardBlockPruefen(const void* block, size_t groesse, tClipboardKopf& kopf, std::string& fehler) {
    if (!block || groesse < ClipboardKopfGroesse) {
        fehler = "der Block ist kürzer als sein Kopf";
        return false;
    }
    tSpeicherCursor c = tSpeicherCursor::Lesen(block, groesse);
    tClipboardKopf k;
    LeseL(c, k.Art);
    LeseL(c, k.Marke);
    LeseL(c, k.Groesse);
    if (k.Marke != 1) {
        fehler = "unbekannte Kennung im Kopf";
        return false;
    }
    if (k.Art != kArt2DElement && !ClipboardArtBekannt(k.Art)) {
        fehler = "unbekannte Elementart " + std::to_string(k.Art);
        return false;
    }
    if (k.Groesse < 8 || static_cast<size_t>(k.Groesse) > c.Rest()) {
        fehler = "die angegebene Größe passt nicht zum Block";
        return false;
    }
    // The element's image, and for a group the images behind it, must fill exactly n bytes.
    const uint8_t* p = c.Hier();
    size_t rest = static_cast<size_t>(k.Groesse);
    if (k.Art == kArt2DElement) {
        if (!ZweiDKopfPasst(p, rest)) {
            fehler = "das 2D-Element ist beschädigt";
            return false;
        }
        kopf = k;
        return true;
    }
    int32_t bild;
    if (!BildGroesse(p, rest, bild)) {
        fehler = "das Elementbild ist beschädigt";
        return false;
    }
    if (k.Art == 59) {
        for (size_t pos = static_cast<size_t>(bild); pos < rest; pos += static_cast<size_t>(bild))
            if (!BildGroesse(p + pos, rest - pos, bild)) {
                fehler = "ein Gruppenelement ist beschädigt";
                return false;
            }
    } else if (static_cast<size_t>(bild) != rest) {
        fehler = "die Bildgröße passt nicht zum Kopf";
        return false;
    }
    kopf = k;
    return true;
}

tkvSelektierbares* ElementAusClipboardbild(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss, const tV2& punkt,
                                           int32_t art) {
    if (art >= 0 && art <= MaxArt && ArtImClipboard(art) && gLeser[art]) return gLeser[art](cursor, geschoss, punkt);
    // An unknown kind: its image is skipped as a self-sized block.
    int32_t n = 0;
    tSpeicherCursor probe = cursor;
    if (LeseL(probe, n) && n >= 4 && static_cast<size_t>(n) <= cursor.Rest()) cursor.Pos += static_cast<size_t>(n);
    else cursor.Fehler = "unlesbares Elementbild";
    return nullptr;
}

tkvSelektierbares* ElementAusClipboardblock(const void* block, size_t groesse, tkvEinGeschoss* geschoss,
                                            const tV2& punkt) {
    tClipboardKopf kopf;
    std::string fehler;
    if (!ClipboardBlockPruefen(block, groesse, kopf, fehler)) {
        BlockAblehnen(fehler);
        return nullptr;
    }
    // The reader sees the element's bytes only.
    tSpeicherCursor c = tSpeicherCursor::Lesen(static_cast<const uint8_t*>(block) + ClipboardKopfGroesse,
                                               static_cast<size_t>(kopf.Groesse));
    tkvSelektierbares* e = nullptr;
    try {
        e = ElementAusClipboardbild(c, geschoss, punkt, kopf.Art);
    } catch (...) {
        e = nullptr;
    }
    if (!e || !c.Ok()) {
        FreeAndNilBP(e);
        BlockAblehnen(c.Ok() ? "das Element konnte nicht gelesen werden" : c.Fehler);
        return nullptr;
    }
    return e;
}

tkvSelektierbares* ElementAusClipboardHolen(tkvEinGeschoss* geschoss, const tV2& punkt) {
    const UINT format = ElementClipboardFormat();
    if (!format || !::OpenClipboard(nullptr)) return nullptr;
    tkvSelektierbares* e = nullptr;
    if (HANDLE h = ::GetClipboardData(format)) {
        const size_t groesse = ::GlobalSize(h);
        if (const void* p = ::GlobalLock(h)) {
            e = ElementAusClipboardblock(p, groesse, geschoss, punkt);
            ::GlobalUnlock(h);
        }
    }
    ::CloseClipboard();
    return e;
}

// ---- element operations ----

bool tkvSelektierbares::KopiereInClipboard() {
    const int32_t art = ClipboardArt(this);
    auto* gruppe = art == 59 ? dynamic_cast<tElementGruppe*>(this) : nullptr;
    int64_t n = nBytesZumSpeichern();
    if (gruppe)
        for (int32_t i = 0; i < gruppe->GruppenAnzahl(); ++i) n += gruppe->GruppenElement(i)->nBytesZumSpeichern();
    if (n <= 0 || n > INT32_MAX - ClipboardKopfGroesse) return false;
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, static_cast<SIZE_T>(n + ClipboardKopfGroesse));
    if (!h) return false;
    void* p = ::GlobalLock(h);
    if (!p) {
        ::GlobalFree(h);
        return false;
    }
    tSpeicherCursor c = tSpeicherCursor::Schreiben(p, static_cast<size_t>(n + ClipboardKopfGroesse));
    SchreibeL(c, art);
    SchreibeL(c, 1);
    SchreibeL(c, static_cast<int32_t>(n));
    bool ok = inSpeicherSchreiben(c);
    if (gruppe)
        for (int32_t i = 0; ok && i < gruppe->GruppenAnzahl(); ++i) ok = gruppe->GruppenElement(i)->inSpeicherSchreiben(c);
    ::GlobalUnlock(h);
    if (!ok || !c.Ok()) {
        ::GlobalFree(h);
        return false;
    }
    if (!::OpenClipboard(nullptr)) {
        ::GlobalFree(h);
        return false;
    }
    bool gesetzt = false;
    if (::EmptyClipboard()) gesetzt = ::SetClipboardData(ElementClipboardFormat(), h) != nullptr;
    ::CloseClipboard();
    if (!gesetzt) ::GlobalFree(h);   // the clipboard owns the block only when it took it
    return gesetzt;
}

tkvSelektierbares* tkvSelektierbares::AusSpeicherLadenClipboard(tSpeicherCursor& cursor, tkvEinGeschoss* geschoss,
                                                                const tV2& einfuegepunkt, int32_t art) {
    return ElementAusClipboardbild(cursor, geschoss, einfuegepunkt, art);
}

bool tkvSelektierbares::EinfuegenNachCtrlV(const tV2& einfuegepunkt) {
    inEigenesGeschossEinfuegen(true, true);
    tV2 c, d;
    dasRotationsZentrum(c);
    V2Differenz(einfuegepunkt, c, d);
    VerschiebeHorizontal(d);
    alleWeltbetrachter().ClipbereichSetzen();
    alleWeltbetrachter().ElementInvalidierenEX(this, nullptr);
    return true;
}

tkvSelektierbares* tkvSelektierbares::ErzeugeKopieEX(void* x, const tTransformMitDet& t, bool flag1, bool flag2) {
    tkvSelektierbares* k = nullptr;
    try {
        k = KopieVonElement(x);
    } catch (...) {
        k = nullptr;
    }
    if (!k) return nullptr;
    if (k->inEigenesGeschossEinfuegen(flag1, flag2)) {
        k->TransformiereLinear(t);
        return k;
    }
    delete k;
    return nullptr;
}

tkvSelektierbares* tkvSelektierbares::ErzeugeKopieAusMKParams(void* x, const tMehrfachkopie& parameter, bool& flag,
                                                              bool flag1, bool flag2, int32_t nummer) {
    tV2 c;
    dasRotationsZentrum(c);
    tMatrix44 m;
    AusrichtungsMatrix2D(parameter, c, nummer, m);
    tkvSelektierbares* k = ErzeugeKopieEX(x, TransformMitDet(m), flag1, flag2);
    flag = false;
    return k;
}

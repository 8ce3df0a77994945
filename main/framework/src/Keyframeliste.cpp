// Reader and writer of the key-frame list file (see Keyframeliste.h for the layout).
#include "Keyframeliste.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Chunks.h"
#include "Speicherabbild.h"
#include "VirtuelleDatei.h"

namespace {

const char kKennung[16] = "LST-Datei      ";   // the word, six blanks and the zero byte
constexpr int32_t kKennungGroesse = 16;
constexpr int32_t kVerzeichnisGroesse = 2;
constexpr int32_t kEinstellungsblock = 56;
constexpr int32_t kEinstellungsblockMin = 52;
constexpr int32_t kSatzkopf = 20;

// An opened virtual file that is closed and freed however the caller leaves.
struct tOffeneDatei {
    std::unique_ptr<tVirtuelleDatei> Datei;
    ~tOffeneDatei() {
        if (Datei) Datei->Close();
    }
};

bool Oeffnen(tOffeneDatei& d, const char* name, bool schreiben) {
    if (!name || !*name) return false;
    try {
        d.Datei.reset(tVirtuelleDatei::Datei(name, name));
    } catch (const tStillerAbbruch&) {
        return false;
    }
    return schreiben ? d.Datei->Rewrite() : d.Datei->Reset();
}

// A global block that is freed on every way out.
struct tBlock {
    tPuffer P;
    ~tBlock() { PufferFreigeben(P); }
};

// ---- reading the chunk form ------------------------------------------------------------------

// Chunk 4096: the settings block and the text behind it.
bool EinstellungenDekodieren(const tPuffer& chunk, tLSTEinstellungen& e) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(chunk);
    uint8_t b[kEinstellungsblock] = {};
    FeldLSetzen(b, 52, e.Wert7);   // a block without the seventh value keeps the recorder's
    if (!BlockAusSpeicherKopieren(b, c, kEinstellungsblockMin, kEinstellungsblock)) return false;
    if (FeldL(b, 8) > 0) return false;
    const int32_t textGroesse = FeldL(b, 48);   // text length + 1
    if (textGroesse < 0 || static_cast<size_t>(textGroesse) > c.Rest()) return false;
    const char* text = reinterpret_cast<const char*>(c.Hier());
    e.Text.assign(text, textGroesse > 0 ? strnlen(text, textGroesse) : 0);
    for (int i = 0; i < 3; ++i) e.Schalter[i] = FeldL(b, 12 + 4 * i) != 0;
    for (int i = 0; i < 6; ++i) e.Werte[i] = FeldL(b, 24 + 4 * i);
    e.Wert7 = FeldL(b, 52);
    return true;
}

// Chunk 8192: the header {20, size, version, count, record size} and the records, each widened
// to a full record in which missing values read as -1.
bool SaetzeDekodieren(const tPuffer& chunk, std::vector<uint8_t>& saetze) {
    tSpeicherCursor c = tSpeicherCursor::Lesen(chunk);
    uint8_t kopf[kSatzkopf] = {};
    if (!BlockAusSpeicherKopieren(kopf, c, kSatzkopf, kSatzkopf)) return false;
    const int32_t version = FeldL(kopf, 8), anzahl = FeldL(kopf, 12), groesse = FeldL(kopf, 16);
    if (version > 0 || anzahl < 0 || groesse <= 0) return false;
    if (static_cast<uint64_t>(anzahl) * static_cast<uint64_t>(groesse) > c.Rest()) return false;
    const int32_t genutzt = groesse < kLSTSatzGroesse ? groesse : kLSTSatzGroesse;
    saetze.assign(static_cast<size_t>(anzahl) * kLSTSatzGroesse, 0);
    for (int32_t i = 0; i < anzahl; ++i) {
        uint8_t* satz = &saetze[static_cast<size_t>(i) * kLSTSatzGroesse];
        FeldLSetzen(satz, kLSTSatzWertA, -1);
        FeldLSetzen(satz, kLSTSatzWertB, -1);
        std::memcpy(satz, c.Hier(), genutzt);
        c.Pos += groesse;
    }
    return true;
}

// Header and directory: the identifier, the stored length against the file's, at least one
// entry, the directory within the file and its byte sum.
bool VerzeichnisLesen(tVirtuelleDatei& d, std::vector<ChunkEintrag>& verzeichnis) {
    uint8_t kopf[kLSTKopfGroesse];
    const int32_t laenge = d.Laenge();
    if (laenge < kLSTKopfGroesse || d.Seek(0, 0) != 0 || !d.Read(kopf, kLSTKopfGroesse)) return false;
    if (std::memcmp(kopf, kKennung, kKennungGroesse) != 0 || FeldL(kopf, 20) != laenge) return false;
    const int32_t anzahl = FeldL(kopf, 28);
    if (anzahl < 1 || anzahl > (laenge - kLSTKopfGroesse) / kChunkEintragGroesse) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(anzahl) * kChunkEintragGroesse);
    if (!d.Read(bytes.data(), static_cast<int32_t>(bytes.size()))) return false;
    if (ByteSumme(bytes.data(), static_cast<int32_t>(bytes.size())) != FeldL(kopf, 32)) return false;
    verzeichnis.resize(anzahl);
    ChunkverzeichnisDekodieren(bytes.data(), anzahl, verzeichnis.data());
    return true;
}

// Reads a chunk when the directory has it; `vorhanden` tells whether it was there.
bool ChunkHolen(tVirtuelleDatei& d, const std::vector<ChunkEintrag>& verzeichnis, uint32_t id,
                tBlock& block, bool& vorhanden) {
    ChunkEintrag e;
    vorhanden = ChunkVorhanden(e, verzeichnis.data(), static_cast<int32_t>(verzeichnis.size()) - 1,
                               id, 0xFFFFFFFFu);
    return !vorhanden || ChunkLesen(d, e, block.P);
}

bool Weitergeben(const tLSTSatzBehandlung& behandlung, const uint8_t* satz) {
    try {
        return behandlung(1, satz);
    } catch (const tStillerAbbruch&) {
        return false;
    }
}

// Everything is read and checked before the settings change or a record is handed on.
bool ChunkformLesen(tVirtuelleDatei& d, tLSTEinstellungen& einstellungen,
                    const tLSTSatzBehandlung& behandlung) {
    std::vector<ChunkEintrag> verzeichnis;
    if (!VerzeichnisLesen(d, verzeichnis)) return false;
    tBlock einst, schluessel;
    bool mitEinst = false, mitSaetzen = false;
    if (!ChunkHolen(d, verzeichnis, kLSTChunkEinstellungen, einst, mitEinst) ||
        !ChunkHolen(d, verzeichnis, kLSTChunkSchluesselbilder, schluessel, mitSaetzen))
        return false;
    tLSTEinstellungen neu = einstellungen;
    std::vector<uint8_t> saetze;
    if (mitEinst && !EinstellungenDekodieren(einst.P, neu)) return false;
    if (mitSaetzen && !SaetzeDekodieren(schluessel.P, saetze)) return false;
    einstellungen = std::move(neu);
    for (size_t i = 0; i < saetze.size(); i += kLSTSatzGroesse)
        if (!Weitergeben(behandlung, &saetze[i])) return false;
    return true;
}

// The older form: nothing but whole records.
bool AlteFormLesen(tVirtuelleDatei& d, const tLSTSatzBehandlung& behandlung) {
    const int32_t laenge = d.Laenge();
    if (laenge < 0 || laenge % kLSTSatzGroesse != 0 || d.Seek(0, 0) != 0) return false;
    uint8_t satz[kLSTSatzGroesse];
    for (int32_t i = 0; i < laenge / kLSTSatzGroesse; ++i)
        if (!d.Read(satz, kLSTSatzGroesse) || !Weitergeben(behandlung, satz)) return false;
    return true;
}

bool KennungLesen(tVirtuelleDatei& d) {
    uint8_t kopf[kLSTKopfGroesse];
    return d.Laenge() >= kLSTKopfGroesse && d.Seek(0, 0) == 0 && d.Read(kopf, kLSTKopfGroesse) &&
           std::memcmp(kopf, kKennung, kKennungGroesse) == 0;
}

// ---- writing ----------------------------------------------------------------------------------

std::vector<uint8_t> EinstellungenKodieren(const tLSTEinstellungen& e) {
    const int32_t textGroesse = static_cast<int32_t>(strnlen(e.Text.c_str(), e.Text.size())) + 1;
    std::vector<uint8_t> b(kEinstellungsblock + textGroesse, 0);
    FeldLSetzen(b.data(), 0, kEinstellungsblock);
    FeldLSetzen(b.data(), 4, kEinstellungsblock + textGroesse);
    FeldLSetzen(b.data(), 8, 0);
    for (int i = 0; i < 3; ++i) FeldLSetzen(b.data(), 12 + 4 * i, e.Schalter[i] ? 1 : 0);
    for (int i = 0; i < 6; ++i) FeldLSetzen(b.data(), 24 + 4 * i, e.Werte[i]);
    FeldLSetzen(b.data(), 48, textGroesse);
    FeldLSetzen(b.data(), 52, e.Wert7);
    std::memcpy(b.data() + kEinstellungsblock, e.Text.c_str(), textGroesse - 1);
    return b;
}

std::vector<uint8_t> SaetzeKodieren(int32_t anzahl, const uint8_t* saetze) {
    const size_t datenGroesse = static_cast<size_t>(anzahl) * kLSTSatzGroesse;
    std::vector<uint8_t> b(kSatzkopf + datenGroesse, 0);
    FeldLSetzen(b.data(), 0, kSatzkopf);
    FeldLSetzen(b.data(), 4, static_cast<int32_t>(kSatzkopf + datenGroesse));
    FeldLSetzen(b.data(), 8, 0);
    FeldLSetzen(b.data(), 12, anzahl);
    FeldLSetzen(b.data(), 16, kLSTSatzGroesse);
    if (datenGroesse) std::memcpy(b.data() + kSatzkopf, saetze, datenGroesse);
    return b;
}

bool KopfSchreiben(tVirtuelleDatei& d, int32_t dateilaenge, const ChunkEintrag* verzeichnis) {
    uint8_t kopf[kLSTKopfGroesse + kVerzeichnisGroesse * kChunkEintragGroesse] = {};
    std::memcpy(kopf, kKennung, kKennungGroesse);
    FeldLSetzen(kopf, 16, kLSTVersion);
    FeldLSetzen(kopf, 20, dateilaenge);
    FeldLSetzen(kopf, 28, verzeichnis ? kVerzeichnisGroesse : 0);
    if (verzeichnis) {
        FeldLSetzen(kopf, 32, ChunkverzeichnisSumme(verzeichnis, kVerzeichnisGroesse));
        ChunkverzeichnisKodieren(verzeichnis, kVerzeichnisGroesse, kopf + kLSTKopfGroesse);
    }
    return d.Seek(0, 0) == 0 && d.Write(kopf, sizeof kopf);
}

}  // namespace

bool IstLSTDatei(const char* name) {
    tOffeneDatei d;
    return Oeffnen(d, name, false) && KennungLesen(*d.Datei);
}

bool LSTLesen(const char* name, tLSTEinstellungen& einstellungen, bool& alteForm,
              const tLSTSatzBehandlung& behandlung) {
    tOffeneDatei d;
    if (!behandlung || !Oeffnen(d, name, false)) return false;
    if (KennungLesen(*d.Datei)) {
        if (!ChunkformLesen(*d.Datei, einstellungen, behandlung)) return false;
        alteForm = false;
        return true;
    }
    const int32_t laenge = d.Datei->Laenge();
    if (laenge < 0 || laenge % kLSTSatzGroesse != 0) return false;
    alteForm = true;
    einstellungen.Schalter[0] = false;
    return AlteFormLesen(*d.Datei, behandlung);
}

bool LSTSchreiben(const char* name, const tLSTEinstellungen& einstellungen, int32_t anzahl,
                  const uint8_t* saetze) {
    // The whole file must stay within the 32-bit lengths of its header and directory.
    const int64_t gesamt = int64_t{kLSTKopfGroesse} + kVerzeichnisGroesse * kChunkEintragGroesse +
                           kEinstellungsblock + static_cast<int64_t>(einstellungen.Text.size()) + 1 +
                           kSatzkopf + int64_t{anzahl} * kLSTSatzGroesse;
    if (anzahl < 0 || (anzahl > 0 && !saetze) || gesamt > 0x7FFFFFFF) return false;
    tOffeneDatei d;
    if (!Oeffnen(d, name, true) || !KopfSchreiben(*d.Datei, 0, nullptr)) return false;
    ChunkEintrag verzeichnis[kVerzeichnisGroesse];
    const std::vector<uint8_t> einst = EinstellungenKodieren(einstellungen);
    const std::vector<uint8_t> schluessel = SaetzeKodieren(anzahl, saetze);
    if (!ChunkSchreiben(*d.Datei, kLSTChunkEinstellungen, einst.data(), static_cast<int32_t>(einst.size()),
                        verzeichnis[0]) ||
        !ChunkSchreiben(*d.Datei, kLSTChunkSchluesselbilder, schluessel.data(),
                        static_cast<int32_t>(schluessel.size()), verzeichnis[1]))
        return false;
    const int32_t laenge = d.Datei->Pos();
    return laenge > 0 && KopfSchreiben(*d.Datei, laenge, verzeichnis);
}

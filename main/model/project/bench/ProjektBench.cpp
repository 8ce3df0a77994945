// Save and open times of a large project: 20 buildings of 10 storeys whose contents are kept
// bytes (100 KB per storey and 20 element chunks of 50 KB per building, about 40 MB), best of
// five, beside a plain copy of the same file.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Meldungen.h"
#include "Projekt.h"

namespace projektbench {

double Jetzt() {
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

bool EineView(std::vector<uint8_t>& b) {
    b.assign(4 + kViewStatusGroesse, 0);
    b[2] = 1;
    return true;
}
bool Desktop(std::vector<uint8_t>& b) {
    b.assign(40, 0);
    FeldLSetzen(b.data(), 0, 40);
    FeldLSetzen(b.data(), 4, 40);
    return true;
}

std::vector<uint8_t> Lesen(const std::string& n) {
    std::vector<uint8_t> d;
    HANDLE h = CreateFileA(n.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return d;
    d.resize(GetFileSize(h, nullptr));
    DWORD r = 0;
    ReadFile(h, d.data(), static_cast<DWORD>(d.size()), &r, nullptr);
    CloseHandle(h);
    return d;
}

void Aufbauen() {
    NeuesProjekt();
    uint8_t muster = 0;
    for (int b = 0; b < 20; ++b) {
        tovpGebaeude* geb = b == 0 ? GebaeudeNr(0) : NeuesGebaeude();
        while (geb->Count() < 10) geb->NeuesGeschossOben(4, GeschossartVorgabe(4));
        for (int s = 0; s < 10; ++s) {
            auto* inhalt = static_cast<tBewahrterGeschossInhalt*>(geb->Geschoss(s)->dieMauerliste);
            inhalt->Bytes.resize(100 * 1024);
            for (auto& x : inhalt->Bytes) x = muster += 13;
            FeldLSetzen(inhalt->Bytes.data(), 0, 24);
        }
        int n = 0;
        for (const tGebaeudeChunk& gc : GebaeudeChunks()) {
            if (gc.Art == kArtGeschosse || n == 20) continue;
            std::vector<uint8_t> bytes(50 * 1024);
            for (auto& x : bytes) x = muster += 7;
            geb->BewahrteBilder.emplace_back(gc.Art, std::move(bytes));
            ++n;
        }
    }
}

}  // namespace projektbench

// With a file name as argument the saved project is kept there.
int main(int argc, char** argv) {
    using namespace projektbench;
    MeldungenUnterdruecken();
    ProjektFenster().ViewListeSchreiben = EineView;
    ProjektFenster().DesktopSchreiben = Desktop;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const bool behalten = argc > 1;
    const std::string datei = behalten ? std::string(argv[1]) : std::string(temp) + "project_bench.ovpu";
    const std::string kopie = std::string(temp) + "project_bench_kopie.ovpu";
    Aufbauen();
    double speichern = 1e9, oeffnen = 1e9, kopieren = 1e9;
    for (int i = 0; i < 5; ++i) {
        const double t0 = Jetzt();
        if (!ProjektSpeichern(datei.c_str(), false)) {
            std::printf("save failed: %s\n", VorgemerkterFehlerText().c_str());
            return 1;
        }
        speichern = std::min(speichern, Jetzt() - t0);
    }
    const std::vector<uint8_t> erste = Lesen(datei);
    for (int i = 0; i < 5; ++i) {
        const double t0 = Jetzt();
        if (!ProjektdateiOeffnen(datei.c_str())) {
            std::printf("open failed: %s\n", VorgemerkterFehlerText().c_str());
            return 1;
        }
        oeffnen = std::min(oeffnen, Jetzt() - t0);
    }
    ProjektSpeichern(datei.c_str(), false);
    const bool gleich = Lesen(datei) == erste;
    for (int i = 0; i < 5; ++i) {
        const double t0 = Jetzt();
        CopyFileA(datei.c_str(), kopie.c_str(), FALSE);
        kopieren = std::min(kopieren, Jetzt() - t0);
    }
    std::printf("buildings 20, storeys 200, file %zu bytes\n", erste.size());
    std::printf("save best of 5: %.3f s\nopen best of 5: %.3f s\nCopyFileA best of 5: %.3f s\n", speichern, oeffnen, kopieren);
    std::printf("second save identical after reopening: %s\n", gleich ? "yes" : "no");
    if (!behalten) DeleteFileA(datei.c_str());
    DeleteFileA(kopie.c_str());
    return 0;
}

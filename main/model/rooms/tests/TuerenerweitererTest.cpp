// Door extension libraries are taken from a folder users fill: only 64-bit Windows modules with
// the registration entry are loaded, and a 32-bit file there is never handed to the loader.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Modul64.h"
#include "Tuerenerweiterer.h"

// This test program serves as a door extension library: it registers one folder named after
// the settings value it was given.
extern "C" __declspec(dllexport) int32_t RegisterDoors(tTuerRegistrierung* satz) {
    void* manager = nullptr;
    int32_t rahmen = 0;
    return satz && satz->RegisterDir(nullptr, satz->Ordner, nullptr, satz->Einstellung, 2, 0, &manager, &rahmen);
}

namespace tuerenerweiterer_test {

// The head of a PE file: MZ stub pointing at a PE signature, machine and optional header magic;
// enough for the check, not a module any loader could map.
std::vector<uint8_t> PEKopf(uint16_t maschine, uint16_t magie, uint32_t peOffset = 0x40) {
    std::vector<uint8_t> d(0x200, 0);
    d[0] = 'M';
    d[1] = 'Z';
    for (int i = 0; i < 4; ++i) d[0x3C + i] = static_cast<uint8_t>(peOffset >> (8 * i));
    if (peOffset + 26 <= d.size()) {
        d[peOffset] = 'P';
        d[peOffset + 1] = 'E';
        d[peOffset + 4] = static_cast<uint8_t>(maschine);
        d[peOffset + 5] = static_cast<uint8_t>(maschine >> 8);
        d[peOffset + 24] = static_cast<uint8_t>(magie);
        d[peOffset + 25] = static_cast<uint8_t>(magie >> 8);
    }
    return d;
}

struct tTuerordner : ::testing::Test {
    std::string ordner;
    std::vector<std::string> dateien;
    void SetUp() override {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        ordner = std::string(temp) + "ov_tuerordner_" + std::to_string(GetCurrentProcessId());
        CreateDirectoryA(ordner.c_str(), nullptr);
    }
    void TearDown() override {
        for (const std::string& d : dateien) DeleteFileA(d.c_str());
        RemoveDirectoryA(ordner.c_str());
    }
    std::string Datei(const char* name, const std::vector<uint8_t>& inhalt) {
        const std::string pfad = ordner + "\\" + name;
        FILE* f = fopen(pfad.c_str(), "wb");
        EXPECT_NE(f, nullptr);
        if (f) {
            fwrite(inhalt.data(), 1, inhalt.size(), f);
            fclose(f);
        }
        dateien.push_back(pfad);
        return pfad;
    }
};

std::string Programm() {
    char exe[MAX_PATH];
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    return exe;
}

TEST_F(tTuerordner, NurModuleFuerX64) {
    const std::string text = "keine Bibliothek, aber lang genug fuer einen DOS-Kopf ........................";
    struct tFall {
        const char* was;
        std::string pfad;
        bool x64;
    } faelle[] = {
        {"32-bit module", Datei("alt32.dll", PEKopf(IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC)), false},
        {"x64 machine, 32-bit optional header", Datei("misch.dll", PEKopf(IMAGE_FILE_MACHINE_AMD64, 0x10B)), false},
        {"PE header past the end", Datei("kurz.dll", PEKopf(IMAGE_FILE_MACHINE_AMD64, 0x20B, 0x1F0)), false},
        {"not a module", Datei("text.dll", std::vector<uint8_t>(text.begin(), text.end())), false},
        {"empty file", Datei("leer.dll", {}), false},
        {"missing file", ordner + "\\fehlt.dll", false},
        {"x64 head", Datei("neu64.dll", PEKopf(IMAGE_FILE_MACHINE_AMD64, 0x20B)), true},
        {"this program", Programm(), true},
    };
    for (const tFall& f : faelle) EXPECT_EQ(Modul64Bit(f.pfad.c_str()), f.x64) << f.was;
    EXPECT_FALSE(Modul64Bit(nullptr));
    EXPECT_FALSE(Modul64Bit(""));
}

TEST_F(tTuerordner, ZweiunddreissigBitDateiWirdNieGeladen) {
    const std::string alt = Datei("alt32.dll", PEKopf(IMAGE_FILE_MACHINE_I386, IMAGE_NT_OPTIONAL_HDR32_MAGIC));
    EXPECT_EQ(tTuerenErweiterer::AusDLL(ordner.c_str(), nullptr, alt.c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleA(alt.c_str()), nullptr);
    // Neither by a bare name found on the search path.
    char vorher[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, vorher);
    SetCurrentDirectoryA(ordner.c_str());
    EXPECT_EQ(tTuerenErweiterer::AusDLL(ordner.c_str(), nullptr, "alt32"), nullptr);
    SetCurrentDirectoryA(vorher);
    EXPECT_EQ(GetModuleHandleA("alt32.dll"), nullptr);
}

TEST_F(tTuerordner, X64BibliothekMitRegistrierung) {
    // A 64-bit library lacking the registration entry is unloaded again.
    char laufzeit[MAX_PATH];
    GetModuleFileNameA(GetModuleHandleA("libwinpthread-1.dll"), laufzeit, MAX_PATH);
    EXPECT_EQ(tTuerenErweiterer::AusDLL(ordner.c_str(), nullptr, laufzeit), nullptr);
    EXPECT_EQ(tTuerenErweiterer::AusDLL(ordner.c_str(), nullptr, (ordner + "\\fehlt.dll").c_str()), nullptr);

    tTuerenErweiterer* e = tTuerenErweiterer::AusDLL(ordner.c_str(), "Sonderbeschlag", Programm().c_str());
    ASSERT_NE(e, nullptr);
    struct tGenommen {
        std::string Wurzel, Tip;
        FARPROC Dialog = reinterpret_cast<FARPROC>(1);
    } genommen;
    auto nehmen = [](void* daten, tTuerenErweiterer*, const void*, const char* wurzel, HBITMAP, const char* tip,
                     int32_t, FARPROC dialog, void** manager, int32_t* rahmen) -> int32_t {
        auto* g = static_cast<tGenommen*>(daten);
        g->Wurzel = wurzel;
        g->Tip = tip;
        g->Dialog = dialog;
        *manager = g;
        *rahmen = 0;
        return 1;
    };
    EXPECT_TRUE(e->Connect(nehmen, &genommen));
    EXPECT_EQ(genommen.Wurzel, ordner);
    EXPECT_EQ(genommen.Tip, "Sonderbeschlag");
    // The program exports no door dialog: the folder gets the standard one.
    EXPECT_EQ(genommen.Dialog, nullptr);
    delete e;
}

}  // namespace tuerenerweiterer_test

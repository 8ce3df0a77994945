// The tests' roof library (mono-pitch planes z = a + bx x + by y over a plan rectangle), built
// into a folder beside the program folder, and a roof list of one of its roofs.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "Geschoss.h"
#include "kvroofclip.h"

inline std::string Programmordner() {
    char pfad[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    std::string p(pfad, n);
    return p.substr(0, p.find_last_of('\\') + 1);
}

// The tests' roof library; roofs are planes z = a + bx x + by y over a plan rectangle.
class tTestdaecher {
public:
    tTestdaecher() {
        ordner = Programmordner() + "..\\walls_testdach\\";
        modul = LoadLibraryA((ordner + "OvDach.dll").c_str());
        if (!modul) return;
        erzeugen = reinterpret_cast<tErzeugen>(reinterpret_cast<void (*)()>(GetProcAddress(modul, "TestdachErzeugen")));
        freigeben = reinterpret_cast<tFreigeben>(reinterpret_cast<void (*)()>(GetProcAddress(modul, "TestdachFreigeben")));
    }
    ~tTestdaecher() {
        for (void* d : daecher) freigeben(d);
        if (modul) FreeLibrary(modul);
    }
    bool Da() const { return erzeugen && freigeben; }
    void* Pultdach(float a, float bx) {
        daecher.push_back(erzeugen(-5, -5, 10, 10, a, bx, 0));
        return daecher.back();
    }
    std::string ordner;

private:
    using tErzeugen = void* (*)(float, float, float, float, float, float, float);
    using tFreigeben = void (*)(void*);
    HMODULE modul = nullptr;
    tErzeugen erzeugen = nullptr;
    tFreigeben freigeben = nullptr;
    std::vector<void*> daecher;
};

// A roof list of one roof on a storey at level 0, as the building hands it over.
struct tEineDachliste {
    void* griffe[2] = {nullptr, nullptr};
    float hoehen[2] = {0, 0};
    explicit tEineDachliste(void* dach) { griffe[0] = dach; }
    Dachliste Liste() { return Dachliste{1, griffe, hoehen, nullptr}; }
};


// The engine bound to the tests' roof library and one mono-pitch roof of it as a roof list (the
// list points into the object: keep it in place).
struct tTestpultdach {
    tTestdaecher lib;
    tEineDachliste dach{nullptr};
    Dachliste Liste{};
    // False when the library is missing beside the program folder.
    bool Machen(float a, float bx) {
        if (!lib.Da()) return false;
        kvSetLibraryFolder(lib.ordner.c_str());
        dach = tEineDachliste(lib.Pultdach(a, bx));
        Liste = dach.Liste();
        return true;
    }
};

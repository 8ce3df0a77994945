// Stand-in of the export library: a handful of formats, each taking its own set of drawing
// calls; every call is written as one text line "Name arg ..." into the target (a folder's
// target is its file "export.txt").
#include "OvFolie.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace ovfolie_intern {

ExportFormatInfo gFormate[] = {
    {"Folienaustausch", "Folien (*.fol)|*.fol|", "fol", 0, {}},
    {"Planlinien", "Planlinien (*.txt)|*.txt|", "txt", 0, {}},
    {"3D-Linien", "3D-Linien (*.txt)|*.txt|", "txt", 0, {}},
    {"Volumen", "Volumen (*.txt)|*.txt|", "txt", 0, {}},
    {"Blattordner", "", "", 1, {}},
    {"Schnittlinien", "Schnittlinien (*.txt)|*.txt|", "txt", 0, {}},
};
constexpr int32_t kAnzahl = static_cast<int32_t>(sizeof gFormate / sizeof gFormate[0]);

HANDLE gZiel = INVALID_HANDLE_VALUE;

void Zeile(const char* format, ...) {
    if (gZiel == INVALID_HANDLE_VALUE) return;
    char puffer[2048];
    va_list a;
    va_start(a, format);
    int n = std::vsnprintf(puffer, sizeof puffer - 2, format, a);
    va_end(a);
    if (n < 0) return;
    if (n > static_cast<int>(sizeof puffer) - 3) n = static_cast<int>(sizeof puffer) - 3;
    puffer[n++] = '\r';
    puffer[n++] = '\n';
    DWORD geschrieben = 0;
    WriteFile(gZiel, puffer, static_cast<DWORD>(n), &geschrieben, nullptr);
}

const char* T(const char* s) { return s ? s : "(nil)"; }

int32_t BlattBeginn(const char* name, const char* name2, float niveau, float h1, float h2, float h3) {
    Zeile("BlattBeginn %s|%s|%.3f %.3f %.3f %.3f", T(name), T(name2), niveau, h1, h2, h3);
    return 1;
}
int32_t BlattEnde() {
    Zeile("BlattEnde");
    return 1;
}
int32_t Werte(const char* name, const float* w, int32_t n) {
    std::string z = name;
    for (int32_t i = 0; w && i < n; ++i) z += " " + std::to_string(w[i]);
    Zeile("%s", z.c_str());
    return 1;
}
int32_t VolumenA(const float* w, int32_t n) { return Werte("VolumenA", w, n); }
int32_t VolumenB(const float* w, int32_t n) { return Werte("VolumenB", w, n); }
int32_t VolumenC(const float* w, int32_t n) { return Werte("VolumenC", w, n); }
int32_t Linie3DWeitere(const float* w, int32_t n) { return Werte("Linie3DWeitere", w, n); }
int32_t Linie3D(const float* w, int32_t n) { return Werte("Linie3D", w, n); }
int32_t WandA(void*, float a, float b, float c, float d) {
    Zeile("WandA %.3f %.3f %.3f %.3f", a, b, c, d);
    return 1;
}
int32_t WandB(void*, float a, float b) {
    Zeile("WandB %.3f %.3f", a, b);
    return 1;
}
int32_t OeffnungA(float a, float b, float c, float d, float e, float f, int32_t g, int32_t h) {
    Zeile("OeffnungA %.3f %.3f %.3f %.3f %.3f %.3f %d %d", a, b, c, d, e, f, g, h);
    return 1;
}
int32_t OeffnungB(void*, void*) {
    Zeile("OeffnungB");
    return 1;
}
int32_t Polygon(int32_t n, const ExportPunkt* p, int32_t f1, int32_t f2) {
    std::string z = "Polygon " + std::to_string(n);
    for (int32_t i = 0; p && i < n && i < 200; ++i) {
        char s[64];
        std::snprintf(s, sizeof s, " (%.3f,%.3f)", p[i].x, p[i].y);
        z += s;
    }
    Zeile("%s %d %d", z.c_str(), f1, f2);
    return 1;
}
int32_t Linie(float a, float b, float c, float d, int32_t f1, int32_t f2) {
    Zeile("Linie %.3f %.3f %.3f %.3f %d %d", a, b, c, d, f1, f2);
    return 1;
}
int32_t Masslinie(float a, float b, float c, float d, int32_t f1, int32_t f2) {
    Zeile("Masslinie %.3f %.3f %.3f %.3f %d %d", a, b, c, d, f1, f2);
    return 1;
}
int32_t Text(const char* t, float h, float x, float y, float w, int32_t f1, int32_t f2) {
    Zeile("Text %s|%.3f %.3f %.3f %.3f %d %d", T(t), h, x, y, w, f1, f2);
    return 1;
}

ExportFunktionen Tabelle(int32_t format) {
    ExportFunktionen t{};
    switch (format) {
        case 0: t.Linie = &Linie; break;
        case 1:
            t.BlattBeginn = &BlattBeginn, t.BlattEnde = &BlattEnde, t.Linie = &Linie, t.Masslinie = &Masslinie;
            t.Text = &Text, t.Polygon = &Polygon;
            break;
        case 2: t.BlattBeginn = &BlattBeginn, t.BlattEnde = &BlattEnde, t.Linie3D = &Linie3D, t.Linie3DWeitere = &Linie3DWeitere; break;
        case 3:
            t.BlattBeginn = &BlattBeginn, t.BlattEnde = &BlattEnde, t.VolumenA = &VolumenA, t.VolumenB = &VolumenB;
            t.VolumenC = &VolumenC, t.WandA = &WandA, t.WandB = &WandB, t.OeffnungA = &OeffnungA, t.OeffnungB = &OeffnungB;
            t.Linie = &Linie;
            break;
        case 4: t.BlattBeginn = &BlattBeginn, t.BlattEnde = &BlattEnde, t.Linie = &Linie; break;
        default: t.Linie = &Linie, t.Polygon = &Polygon, t.Text = &Text, t.Masslinie = &Masslinie; break;
    }
    return t;
}

ExportFunktionen gTabelle{};

}  // namespace ovfolie_intern

OVFOLIE_API int32_t ExportGetInfos(int32_t* anzahl, ExportFormatInfo** formate) {
    if (!anzahl || !formate) return 0;
    *anzahl = ovfolie_intern::kAnzahl;
    *formate = ovfolie_intern::gFormate;
    return 1;
}

OVFOLIE_API int32_t ExportStart(int32_t format, const char* datei, float x1, float x2, float y1, float y2,
                                ExportFunktionen** tabelle) {
    namespace of = ovfolie_intern;
    if (!tabelle || !datei || !*datei || format < 0 || format >= of::kAnzahl) return 0;
    if (of::gZiel != INVALID_HANDLE_VALUE) CloseHandle(of::gZiel);   // an export left open ends here
    std::string ziel = datei;
    if (of::gFormate[format].Ordner) ziel += (ziel.back() == '\\' ? "" : "\\") + std::string("export.txt");
    of::gZiel = CreateFileA(ziel.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (of::gZiel == INVALID_HANDLE_VALUE) return 0;
    of::gTabelle = of::Tabelle(format);
    *tabelle = &of::gTabelle;
    of::Zeile("ExportStart %d %s %.1f %.1f %.1f %.1f", format, datei, x1, x2, y1, y2);
    return 1;
}

OVFOLIE_API void ExportEnde() {
    namespace of = ovfolie_intern;
    of::Zeile("ExportEnde");
    if (of::gZiel != INVALID_HANDLE_VALUE) CloseHandle(of::gZiel);
    of::gZiel = INVALID_HANDLE_VALUE;
}

// Safe text operations and file-name helpers.
#include "Texte.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

namespace {
const char kLeer[1] = {0};

size_t LaengeTexte(const char* t) { return t ? std::strlen(t) : 0; }

// Copies at most n bytes of quelle and terminates; never writes beyond groesse.
void KopiereBegrenzt(char* dest, size_t groesse, const char* quelle, size_t n) {
    if (!dest || groesse == 0) return;
    const size_t m = std::min({n, LaengeTexte(quelle), groesse - 1});
    if (m) std::memmove(dest, quelle, m);
    dest[m] = 0;
}
}  // namespace

// ---- owned copies ----

char* StrKopieOderNil(const char* text) {
    const size_t n = LaengeTexte(text);
    if (n == 0) return nullptr;
    char* kopie = new char[n + 1];
    std::memcpy(kopie, text, n + 1);
    return kopie;
}

void StrFreigeben(char*& text) {
    delete[] text;
    text = nullptr;
}

char* StrErsetzen(char*& text, const char* neu) {
    char* alt = text;
    text = StrKopieOderNil(neu);
    StrFreigeben(alt);
    return text;
}

const char* StrOderLeer(const char* text) { return text ? text : kLeer; }
bool StrIstLeer(const char* text) { return !text || !*text; }
const char* StrNilWennLeer(const char* text) { return StrIstLeer(text) ? nullptr : text; }
int32_t StrLaengeSicher(const char* text) { return static_cast<int32_t>(LaengeTexte(text)); }

char* StrKopiereSicher(char* dest, size_t destGroesse, const char* quelle) {
    if (!dest) return nullptr;
    KopiereBegrenzt(dest, destGroesse, quelle, SIZE_MAX);
    return dest;
}

char* StrLKopiereSicher(char* dest, size_t destGroesse, const char* quelle, int32_t n) {
    if (!dest) return nullptr;
    KopiereBegrenzt(dest, destGroesse, quelle, n > 0 ? static_cast<size_t>(n) : 0);
    return dest;
}

void StrAnhaengenSicher(char* dest, size_t destGroesse, const char* quelle) {
    if (!dest || !quelle) return;
    const size_t l = strnlen(dest, destGroesse);
    if (l >= destGroesse) return;
    KopiereBegrenzt(dest + l, destGroesse - l, quelle, SIZE_MAX);
}

char* StrInListe(char* dest, const char* text) {
    const char* t = StrIstLeer(text) ? " " : text;
    const size_t n = std::strlen(t);
    std::memcpy(dest, t, n + 1);
    return dest + n + 1;
}

void LinksTrimmen(char* text) {
    if (!text) return;
    size_t i = 0;
    while (text[i] == ' ') ++i;
    if (i) std::memmove(text, text + i, std::strlen(text + i) + 1);
}

bool StrGleichN(const char* a, const char* b, uint16_t n) {
    if (n == 0) return true;
    if (!a || !b) return false;
    return std::memcmp(a, b, n) == 0;
}

// ---- comparison ----

namespace {
int32_t VergleichTexte(const char* a, int la, const char* b, int lb, DWORD flags) {
    const int r = ::CompareStringA(LOCALE_USER_DEFAULT, flags, a, la, b, lb);
    return r == 0 ? 0 : r - 2;
}
int Begrenzt(const char* t, int32_t n) { return static_cast<int>(strnlen(t, n > 0 ? n : 0)); }
}  // namespace

int32_t StrVergleiche(const char* a, const char* b) { return VergleichTexte(a, -1, b, -1, 0); }
int32_t StrVergleicheI(const char* a, const char* b) {
    return VergleichTexte(a, -1, b, -1, NORM_IGNORECASE);
}
int32_t StrVergleicheN(const char* a, const char* b, int32_t n) {
    return VergleichTexte(a, Begrenzt(a, n), b, Begrenzt(b, n), 0);
}
int32_t StrVergleicheNI(const char* a, const char* b, int32_t n) {
    return VergleichTexte(a, Begrenzt(a, n), b, Begrenzt(b, n), NORM_IGNORECASE);
}
int32_t StrVergleicheSicher(const char* a, const char* b) {
    return StrVergleiche(StrOderLeer(a), StrOderLeer(b));
}
int32_t StrVergleicheISicher(const char* a, const char* b) {
    return StrVergleicheI(StrOderLeer(a), StrOderLeer(b));
}
int32_t StrVergleicheNSicher(const char* a, const char* b, int32_t n) {
    return StrVergleicheN(StrOderLeer(a), StrOderLeer(b), n);
}
int32_t StrVergleicheNISicher(const char* a, const char* b, int32_t n) {
    return StrVergleicheNI(StrOderLeer(a), StrOderLeer(b), n);
}

// ---- search and stepping ----

const char* StrSuche(const char* text, const char* teil) { return std::strstr(text, teil); }
const char* StrSucheSicher(const char* text, const char* teil) {
    if (StrIstLeer(text) || StrIstLeer(teil)) return nullptr;
    return std::strstr(text, teil);
}
const char* StrSucheZeichen(const char* text, char zeichen) { return std::strchr(text, zeichen); }
const char* StrSucheZeichenSicher(const char* text, char zeichen) {
    if (StrIstLeer(text)) return nullptr;
    return std::strchr(text, zeichen);
}
const char* StrSucheZeichenRueckw(const char* text, char zeichen) {
    return std::strrchr(text, zeichen);
}
const char* StrSucheZeichenRueckwSicher(const char* text, char zeichen) {
    if (StrIstLeer(text)) return nullptr;
    return std::strrchr(text, zeichen);
}
const char* NaechstesZeichen(const char* p) { return ::CharNextA(p); }
const char* VorigesZeichen(const char* start, const char* p) { return ::CharPrevA(start, p); }
void ZeichenVor(const char*& p) { p = ::CharNextA(p); }
void ZeichenZurueck(const char* start, const char*& p) { p = ::CharPrevA(start, p); }
const char* LetztesZeichen(const char* text) {
    if (StrIstLeer(text)) return nullptr;
    return ::CharPrevA(text, text + std::strlen(text));
}

// ---- formatting ----

int32_t FormatiereSicher(char* dest, size_t destGroesse, const char* format, tArgumentliste args) {
    if (!dest || destGroesse == 0) return 0;
    dest[0] = 0;
    if (!format) return 0;
    // On x64 the platform's argument list is a run of 8-byte slots, which is what va_list is.
    va_list liste = reinterpret_cast<va_list>(const_cast<int64_t*>(args));
    const int n = std::vsnprintf(dest, destGroesse, format, liste);
    if (n < 0) {
        dest[0] = 0;
        return 0;
    }
    return static_cast<int32_t>(std::min<size_t>(n, destGroesse - 1));
}

namespace {
// One conversion of a Format-style text; false on a format error.
bool FmtEinArgument(std::string& aus, const char*& p, const tFmtArg* args, int32_t anzahl,
                    int32_t& naechstes) {
    // p points behind the '%'.
    std::string spec = "%";
    int32_t index = -1;
    const char* q = p;
    int32_t zahl = 0;
    bool hatZahl = false;
    while (*q >= '0' && *q <= '9') { zahl = zahl * 10 + (*q - '0'); hatZahl = true; ++q; if (zahl > 9999) return false; }
    if (*q == ':' && hatZahl) {
        index = zahl;
        p = q + 1;
    }
    if (*p == '-') spec += *p++;
    while (*p >= '0' && *p <= '9') spec += *p++;
    int32_t praezision = -1;
    if (*p == '.') {
        ++p;
        praezision = 0;
        while (*p >= '0' && *p <= '9') praezision = std::min(praezision * 10 + (*p++ - '0'), 99);
    }
    if (spec.size() > 6) return false;
    const char typ = static_cast<char>(*p | 0x20);
    if (!*p) return false;
    ++p;
    const int32_t i = index >= 0 ? index : naechstes;
    if (i < 0 || i >= anzahl || !args) return false;
    naechstes = i + 1;
    const tFmtArg& a = args[i];
    char puffer[512];
    int n = -1;
    auto mitPraezision = [&](const char* art) {
        std::string f = spec;
        if (praezision >= 0) f += "." + std::to_string(praezision);
        return f + art;
    };
    switch (typ) {
    case 'd':
        if (a.art != tFmtArg::Ganz) return false;
        n = std::snprintf(puffer, sizeof puffer, mitPraezision("lld").c_str(), static_cast<long long>(a.i));
        break;
    case 'u':
        if (a.art != tFmtArg::Ganz) return false;
        n = std::snprintf(puffer, sizeof puffer, mitPraezision("llu").c_str(),
                          static_cast<unsigned long long>(static_cast<uint32_t>(a.i)));
        break;
    case 'x':
        if (a.art != tFmtArg::Ganz) return false;
        n = std::snprintf(puffer, sizeof puffer, mitPraezision("llX").c_str(),
                          static_cast<unsigned long long>(a.i));
        break;
    case 'e': case 'f': case 'g': case 'n': case 'm': {
        if (a.art != tFmtArg::Gleit) return false;
        const char* art = typ == 'e' ? "Le" : typ == 'g' ? "Lg" : "Lf";
        std::string f = spec;
        if (praezision >= 0) f += "." + std::to_string(praezision);
        else if (typ != 'g' && typ != 'e') f += ".2";
        n = std::snprintf(puffer, sizeof puffer, (f + art).c_str(), a.d);
        break;
    }
    case 's':
        if (a.art != tFmtArg::Text) return false;
        n = std::snprintf(puffer, sizeof puffer, mitPraezision("s").c_str(), StrOderLeer(a.s));
        if (n >= static_cast<int>(sizeof puffer)) {   // long texts without width go whole
            if (spec == "%" && praezision < 0) { aus += StrOderLeer(a.s); return true; }
        }
        break;
    case 'p':
        if (a.art != tFmtArg::Zeiger && a.art != tFmtArg::Ganz) return false;
        n = std::snprintf(puffer, sizeof puffer, (spec + "016llX").c_str(),
                          static_cast<unsigned long long>(a.i));
        break;
    default:
        return false;
    }
    if (n < 0) return false;
    aus.append(puffer, std::min<size_t>(n, sizeof puffer - 1));
    return true;
}
}  // namespace

char* StrFmtSicher(char* dest, size_t destGroesse, const char* format, const tFmtArg* args,
                   int32_t anzahl) {
    if (!dest || destGroesse == 0) return dest;
    std::string aus;
    bool ok = true;
    int32_t naechstes = 0;
    for (const char* p = StrOderLeer(format); *p && ok;) {
        if (*p != '%') {
            aus += *p++;
        } else if (p[1] == '%') {
            aus += '%';
            p += 2;
        } else {
            ++p;
            ok = FmtEinArgument(aus, p, args, anzahl, naechstes);
        }
    }
    StrKopiereSicher(dest, destGroesse, ok ? aus.c_str() : format);
    return dest;
}

// ---- file names ----

namespace {
bool IstTrenner(char c) { return c == '\\' || c == '/' || c == ':'; }
}  // namespace

int32_t DateinameZerlegen(const char* pfad, char* ordner, char* name, char* endung) {
    const char* t = StrOderLeer(pfad);
    const size_t n = std::strlen(t);
    size_t nameStart = n;
    while (nameStart > 0 && !IstTrenner(t[nameStart - 1])) --nameStart;
    size_t punkt = n;
    for (size_t i = n; i > nameStart; --i)
        if (t[i - 1] == '.') { punkt = i - 1; break; }
    // Callers pass buffers of PfadPufferGroesse bytes.
    if (ordner) KopiereBegrenzt(ordner, PfadPufferGroesse, t, nameStart);
    if (name) KopiereBegrenzt(name, PfadPufferGroesse, t + nameStart, punkt - nameStart);
    if (endung) KopiereBegrenzt(endung, PfadPufferGroesse, t + punkt, n - punkt);
    int32_t bits = 0;
    if (nameStart > 0) bits |= 4;
    if (punkt > nameStart) bits |= 2;
    if (n > punkt) bits |= 1;
    return bits;
}

void BackslashAnhaengen(char* text, size_t groesse) {
    if (!text) return;
    const size_t n = strnlen(text, groesse);
    if (n > 0 && (text[n - 1] == '\\' || text[n - 1] == '/')) return;
    if (n + 1 < groesse) {
        text[n] = '\\';
        text[n + 1] = 0;
    }
}

char* DateinameNeu(const char* pfad) {
    if (!pfad) return nullptr;
    char name[PfadPufferGroesse];
    DateinameZerlegen(pfad, nullptr, name, nullptr);
    return StrKopieOderNil(name);
}

char* DateinameMitEndung(char* dest, size_t destGroesse, const char* pfad) {
    if (!dest) return nullptr;
    char name[PfadPufferGroesse];
    char endung[PfadPufferGroesse];
    DateinameZerlegen(pfad, nullptr, name, endung);
    StrKopiereSicher(dest, destGroesse, name);
    if (std::strlen(endung) > 1) StrAnhaengenSicher(dest, destGroesse, endung);
    return dest;
}

char* DateinameMitEndungNeu(const char* pfad) {
    char puffer[PfadPufferGroesse];
    return StrKopieOderNil(DateinameMitEndung(puffer, sizeof puffer, pfad));
}

void BackslashEntfernen(char* text) {
    const size_t n = LaengeTexte(text);
    if (n > 0 && text[n - 1] == '\\') text[n - 1] = 0;
}

char* VerzeichnisMitBackslash(char* dest, size_t destGroesse, const char* ordner) {
    StrKopiereSicher(dest, destGroesse, ordner);
    BackslashAnhaengen(dest, destGroesse);
    return dest;
}

char* PfadZusammensetzen(char* dest, size_t destGroesse, const char* ordner, const char* name) {
    VerzeichnisMitBackslash(dest, destGroesse, ordner);
    StrAnhaengenSicher(dest, destGroesse, name);
    return dest;
}

std::string ProgrammordnerDatei(const char* name) {
    char pfad[MAX_PATH];
    const DWORD n = ::GetModuleFileNameA(nullptr, pfad, MAX_PATH);
    const std::string s(pfad, n < MAX_PATH ? n : 0);  // a cut path would name a wrong folder
    const size_t trenner = s.find_last_of("\\/");
    return (trenner == std::string::npos ? std::string() : s.substr(0, trenner + 1)) + StrOderLeer(name);
}

bool VerzeichnisExistiert(const char* pfad) {
    if (StrIstLeer(pfad)) return false;
    const DWORD a = ::GetFileAttributesA(pfad);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DateiExistiert(const char* pfad) {
    if (StrIstLeer(pfad)) return false;
    const DWORD a = ::GetFileAttributesA(pfad);
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool VerzeichnispfadAnlegen(const char* pfad) {
    char ordner[PfadPufferGroesse];
    DateinameZerlegen(pfad, ordner, nullptr, nullptr);
    if (VerzeichnisExistiert(ordner)) return true;
    char* p = ordner;
    while (*p == '\\' || *p == '/') ++p;
    for (; *p; ++p) {
        if (*p != '\\' && *p != '/') continue;
        const char merk = *p;
        *p = 0;
        const bool fehlt = !VerzeichnisExistiert(ordner) && ordner[0] && ordner[std::strlen(ordner) - 1] != ':';
        if (fehlt && !::CreateDirectoryA(ordner, nullptr)) return false;
        *p = merk;
    }
    if (!VerzeichnisExistiert(ordner) && !::CreateDirectoryA(ordner, nullptr)) return false;
    return VerzeichnisExistiert(ordner);
}

bool VerzeichnisBeschreibbar(const char* ordner) {
    if (!VerzeichnisExistiert(ordner)) return false;
    char name[MAX_PATH + 16];
    if (!::GetTempFileNameA(ordner, "ZV3", 0, name)) return false;
    ::DeleteFileA(name);
    return true;
}

void FilterTrennerErsetzen(char* text) {
    const size_t n = LaengeTexte(text);
    if (n == 0) return;
    const char trenner = text[n - 1];
    for (size_t i = 0; i < n; ++i)
        if (text[i] == trenner) text[i] = 0;
}

char* PfadKuerzen(const char* pfad, int32_t maxLaenge) {
    const int32_t laenge = StrLaengeSicher(pfad);
    if (laenge <= maxLaenge + 3) return StrKopieOderNil(pfad);
    char voll[MAX_PATH * 2];
    if (!::GetFullPathNameA(pfad, sizeof voll, voll, nullptr)) StrKopiereSicher(voll, sizeof voll, pfad);
    const std::string v = voll;
    const size_t nameStart = v.find_last_of('\\');
    if (nameStart == std::string::npos) return StrKopieOderNil(voll);
    const std::string name = v.substr(nameStart);   // with its backslash
    int32_t budget = maxLaenge - static_cast<int32_t>(name.size());
    // Head: up to and including the first backslash (skipping a leading one).
    size_t kopfEnde = v.find('\\', v[0] == '\\' ? 1 : 0);
    if (kopfEnde == std::string::npos || kopfEnde >= nameStart) return StrKopieOderNil(voll);
    ++kopfEnde;
    budget -= static_cast<int32_t>(kopfEnde);
    size_t schwanzStart = nameStart;   // the tail is v[schwanzStart, nameStart)
    bool schwanzDran = true;
    while (budget > 0 && kopfEnde < schwanzStart) {
        if (schwanzDran) {
            const size_t vorher = v.rfind('\\', schwanzStart - 1);
            if (vorher == std::string::npos || vorher < kopfEnde) break;
            const int32_t kosten = static_cast<int32_t>(schwanzStart - vorher);
            if (kosten > budget) break;
            budget -= kosten;
            schwanzStart = vorher;
        } else {
            const size_t weiter = v.find('\\', kopfEnde);
            if (weiter == std::string::npos || weiter + 1 > schwanzStart) break;
            const int32_t kosten = static_cast<int32_t>(weiter + 1 - kopfEnde);
            if (kosten > budget) break;
            budget -= kosten;
            kopfEnde = weiter + 1;
        }
        schwanzDran = !schwanzDran;
    }
    if (kopfEnde >= schwanzStart) return StrKopieOderNil(voll);
    std::string aus = v.substr(0, kopfEnde) + "..." + v.substr(schwanzStart, nameStart - schwanzStart) + name;
    if (aus[kopfEnde + 3] == '\\' && aus[kopfEnde - 1] == '\\') aus.erase(kopfEnde + 3, 1);
    return StrKopieOderNil(aus.c_str());
}

const char* DoppelteBackslashesEntfernen(const char* pfad, char* dest, size_t destGroesse) {
    if (StrIstLeer(pfad) || !std::strstr(pfad + 1, "\\\\") || !dest || destGroesse == 0) return pfad;
    size_t j = 0;
    dest[j++] = pfad[0];
    for (const char* p = pfad + 1; *p && j + 1 < destGroesse; ++p) {
        if (*p == '\\' && p[-1] == '\\' && p - 1 != pfad) continue;
        dest[j++] = *p;
    }
    dest[j] = 0;
    return dest;
}

bool PfadRelativMarkieren(char* name, const char* basis) {
    if (StrIstLeer(name) || StrIstLeer(basis) || std::strchr(name, '>')) return true;
    const size_t n = std::strlen(basis);
    if (std::strlen(name) <= n) return false;
    if (StrVergleicheNI(name, basis, static_cast<int32_t>(n)) != 0) return false;
    name[n] = '>';
    return true;
}

const char* PfadMarkierung(const char* name) {
    if (!name) return nullptr;
    return std::strrchr(name, '>');
}

char* PfadMitBasis(const char* name, const char* basis) {
    if (StrIstLeer(name)) return nullptr;
    const char* marke = PfadMarkierung(name);
    if (!marke || StrIstLeer(basis)) return StrKopieOderNil(name);
    std::string aus = std::string(basis) + marke;
    aus[aus.find('>')] = '\\';
    return StrKopieOderNil(aus.c_str());
}

// Safe operations on the program's zero-terminated 8-bit texts (Windows-1252), and the file-name
// and folder helpers. Any text pointer may be nil; nil counts as the empty text everywhere.
//
// Owned texts come from StrKopieOderNil (or StrErsetzen) and are released with StrFreigeben.
// Every helper that writes into a caller's buffer takes that buffer's size and never writes past
// it (a text that does not fit is cut and stays terminated).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

constexpr size_t PfadPufferGroesse = 524;   // paths are at most 523 characters

// ---- owned copies and nil rules ----
char* StrKopieOderNil(const char* text);            // nil for nil or the empty text
void StrFreigeben(char*& text);
char* StrErsetzen(char*& text, const char* neu);    // text := copy of neu, old copy released
const char* StrOderLeer(const char* text);          // the shared empty text for nil
bool StrIstLeer(const char* text);
const char* StrNilWennLeer(const char* text);
int32_t StrLaengeSicher(const char* text);
char* StrKopiereSicher(char* dest, size_t destGroesse, const char* quelle);
char* StrLKopiereSicher(char* dest, size_t destGroesse, const char* quelle, int32_t n);
void StrAnhaengenSicher(char* dest, size_t destGroesse, const char* quelle);
// Copies the text (a single blank for an empty one) and answers the byte behind its zero.
char* StrInListe(char* dest, const char* text);
void LinksTrimmen(char* text);
bool StrGleichN(const char* a, const char* b, uint16_t n);

// ---- comparison and search (by the user's locale) ----
int32_t StrVergleiche(const char* a, const char* b);
int32_t StrVergleicheI(const char* a, const char* b);
int32_t StrVergleicheN(const char* a, const char* b, int32_t n);
int32_t StrVergleicheNI(const char* a, const char* b, int32_t n);
int32_t StrVergleicheSicher(const char* a, const char* b);
int32_t StrVergleicheISicher(const char* a, const char* b);
int32_t StrVergleicheNSicher(const char* a, const char* b, int32_t n);
int32_t StrVergleicheNISicher(const char* a, const char* b, int32_t n);
const char* StrSuche(const char* text, const char* teil);
const char* StrSucheSicher(const char* text, const char* teil);
const char* StrSucheZeichen(const char* text, char zeichen);
const char* StrSucheZeichenSicher(const char* text, char zeichen);
const char* StrSucheZeichenRueckw(const char* text, char zeichen);
const char* StrSucheZeichenRueckwSicher(const char* text, char zeichen);
const char* NaechstesZeichen(const char* p);
const char* VorigesZeichen(const char* start, const char* p);
void ZeichenVor(const char*& p);
void ZeichenZurueck(const char* start, const char*& p);
const char* LetztesZeichen(const char* text);

// ---- formatting ----
// An argument list in the platform's form on x64: one 8-byte slot per value (integers, text
// pointers, doubles by their bits). Build one with Argumente(...).
using tArgumentliste = const int64_t*;
template <class... A> struct tArgumente {
    int64_t werte[sizeof...(A) > 0 ? sizeof...(A) : 1];
    operator tArgumentliste() const { return werte; }
};
namespace argumente_detail {
template <class T> int64_t Slot(T v) {
    if constexpr (std::is_floating_point_v<T>) {
        const double d = static_cast<double>(v);
        int64_t bits;
        std::memcpy(&bits, &d, 8);
        return bits;
    } else if constexpr (std::is_pointer_v<T>) {
        return reinterpret_cast<int64_t>(v);
    } else {
        return static_cast<int64_t>(v);
    }
}
}  // namespace argumente_detail
template <class... A> tArgumente<A...> Argumente(A... a) {
    return tArgumente<A...>{{argumente_detail::Slot(a)...}};
}

// printf-style formatting of an argument list into dest (at most destGroesse bytes with the
// terminator); answers the length written, 0 on failure.
int32_t FormatiereSicher(char* dest, size_t destGroesse, const char* format, tArgumentliste args);

// One argument of a Format-style argument array.
struct tFmtArg {
    enum Art : uint8_t { Ganz, Gleit, Text, Zeiger } art;
    int64_t i = 0;
    long double d = 0;
    const char* s = nullptr;
    tFmtArg(int v) : art(Ganz), i(v) {}
    tFmtArg(long v) : art(Ganz), i(v) {}
    tFmtArg(long long v) : art(Ganz), i(v) {}
    tFmtArg(unsigned v) : art(Ganz), i(v) {}
    tFmtArg(double v) : art(Gleit), d(v) {}
    tFmtArg(long double v) : art(Gleit), d(v) {}
    tFmtArg(const char* v) : art(Text), s(v) {}
    tFmtArg(const void* v) : art(Zeiger), i(reinterpret_cast<int64_t>(v)) {}
};
// Format with an argument array: %[index:][-][width][.prec]type with the types d u x e f g n m
// s p and %%. On a format error (unknown type, missing or mismatched argument) dest receives the
// format text unchanged. Answers dest.
char* StrFmtSicher(char* dest, size_t destGroesse, const char* format, const tFmtArg* args,
                   int32_t anzahl);

// ---- file names and folders ----
// Splits a path; the out parts are optional (nil). Answers bits 4 folder, 2 name, 1 extension
// for the parts that are not empty. The extension includes its dot.
int32_t DateinameZerlegen(const char* pfad, char* ordner, char* name, char* endung);
// Appends a backslash unless the text already ends in a path delimiter (text holds a path).
void BackslashAnhaengen(char* text, size_t groesse);
char* DateinameNeu(const char* pfad);
char* DateinameMitEndung(char* dest, size_t destGroesse, const char* pfad);
char* DateinameMitEndungNeu(const char* pfad);
void BackslashEntfernen(char* text);
char* VerzeichnisMitBackslash(char* dest, size_t destGroesse, const char* ordner);
char* PfadZusammensetzen(char* dest, size_t destGroesse, const char* ordner, const char* name);
// The running program's folder with its closing backslash, followed by name (nil: the folder
// alone). The folder is empty when the program's path cannot be read whole.
std::string ProgrammordnerDatei(const char* name);
bool VerzeichnisExistiert(const char* pfad);
bool DateiExistiert(const char* pfad);   // a file, not a folder
bool VerzeichnispfadAnlegen(const char* pfad);
bool VerzeichnisBeschreibbar(const char* ordner);
void FilterTrennerErsetzen(char* text);
char* PfadKuerzen(const char* pfad, int32_t maxLaenge);
// Answers the path itself when it has no double backslash behind its first character,
// else dest with each such run cut to one.
const char* DoppelteBackslashesEntfernen(const char* pfad, char* dest, size_t destGroesse);
// name is an owned text or a writable buffer; marks the base folder with ">".
bool PfadRelativMarkieren(char* name, const char* basis);
const char* PfadMarkierung(const char* name);
char* PfadMitBasis(const char* name, const char* basis);

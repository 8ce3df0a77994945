// Texts: nil rules, owned copies, comparisons, formatting, file names and the base-folder marker.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Texte.h"

TEST(Texte, NilRulesAndOwnedCopies) {
    EXPECT_EQ(StrKopieOderNil(""), nullptr);
    EXPECT_EQ(StrKopieOderNil(nullptr), nullptr);
    char* t = StrKopieOderNil("Wand");
    EXPECT_STREQ(StrErsetzen(t, "Decke"), "Decke");
    StrErsetzen(t, nullptr);
    EXPECT_EQ(t, nullptr);
    StrFreigeben(t);
    EXPECT_STREQ(StrOderLeer(nullptr), "");
    EXPECT_TRUE(StrIstLeer(""));
    EXPECT_EQ(StrNilWennLeer(""), nullptr);
    EXPECT_EQ(StrLaengeSicher(nullptr), 0);

    char klein[5];
    EXPECT_STREQ(StrKopiereSicher(klein, sizeof klein, "Fenster"), "Fens");   // cut, terminated
    EXPECT_STREQ(StrKopiereSicher(klein, sizeof klein, nullptr), "");
    EXPECT_EQ(StrKopiereSicher(nullptr, 5, "x"), nullptr);
    EXPECT_STREQ(StrLKopiereSicher(klein, sizeof klein, "Fenster", 2), "Fe");
    StrAnhaengenSicher(klein, sizeof klein, "nster");
    EXPECT_STREQ(klein, "Fens");

    char liste[16];
    char* p = StrInListe(liste, "ab");
    p = StrInListe(p, "");
    EXPECT_EQ(p - liste, 5);
    EXPECT_EQ(0, std::memcmp(liste, "ab\0 \0", 5));
    char blanks[] = "   x y";
    LinksTrimmen(blanks);
    EXPECT_STREQ(blanks, "x y");
    EXPECT_TRUE(StrGleichN("abcX", "abcY", 3));
    EXPECT_FALSE(StrGleichN("abcX", "abcY", 4));
}

TEST(Texte, ComparisonAndSearch) {
    EXPECT_EQ(StrVergleicheSicher(nullptr, ""), 0);
    EXPECT_LT(StrVergleicheSicher("Boden", "Dach"), 0);
    EXPECT_NE(StrVergleicheSicher("dach", "Dach"), 0);
    EXPECT_EQ(StrVergleicheISicher("dach", "DACH"), 0);
    EXPECT_EQ(StrVergleicheNSicher("Wand1", "Wand2", 4), 0);
    EXPECT_EQ(StrVergleicheNISicher("WAND1", "wand2", 4), 0);
    EXPECT_EQ(StrSucheZeichenSicher(nullptr, 'a'), nullptr);
    EXPECT_EQ(StrSucheSicher("abc", ""), nullptr);
    const char* t = "a\\b\\c";
    EXPECT_EQ(StrSucheZeichenRueckwSicher(t, '\\'), t + 3);
    EXPECT_EQ(LetztesZeichen(t), t + 4);
    EXPECT_EQ(LetztesZeichen(""), nullptr);
    const char* q = t;
    ZeichenVor(q);
    EXPECT_EQ(q, t + 1);
    ZeichenZurueck(t, q);
    EXPECT_EQ(q, t);
}

TEST(Texte, Formatting) {
    char puffer[32];
    EXPECT_EQ(FormatiereSicher(puffer, sizeof puffer, "%s hat %d", Argumente("Raum", 4)), 10);
    EXPECT_STREQ(puffer, "Raum hat 4");
    EXPECT_EQ(FormatiereSicher(puffer, 8, "%s", Argumente("ein langer Text")), 7);   // cut
    EXPECT_STREQ(puffer, "ein lan");
    FormatiereSicher(puffer, sizeof puffer, "%.2f", Argumente(2.5));
    EXPECT_STREQ(puffer, "2.50");

    struct Fall { const char* format; std::vector<tFmtArg> args; const char* ergebnis; };
    const Fall faelle[] = {
        {"%d Wände, %s", {3, "ok"}, "3 Wände, ok"},
        {"%1:s-%0:s", {"a", "b"}, "b-a"},
        {"%5.1f|%-4d|%x|%%", {2.25, 7, 255}, "  2.2|7   |FF|%"},
        {"%d", {"kein int"}, "%d"},   // a format error leaves the format as it was
        {"%d %d", {1}, "%d %d"},
        {"%q", {1}, "%q"},
    };
    for (const Fall& f : faelle) {
        char aus[64];
        StrFmtSicher(aus, sizeof aus, f.format, f.args.data(), static_cast<int32_t>(f.args.size()));
        EXPECT_STREQ(aus, f.ergebnis) << f.format;
    }
    char kurz[6];
    const tFmtArg lang[] = {"sehr lang"};
    StrFmtSicher(kurz, sizeof kurz, "%s", lang, 1);
    EXPECT_STREQ(kurz, "sehr ");
}

TEST(Texte, FileNames) {
    char ordner[PfadPufferGroesse], name[PfadPufferGroesse], endung[PfadPufferGroesse];
    EXPECT_EQ(DateinameZerlegen("C:\\A\\haus.ovp", ordner, name, endung), 7);
    EXPECT_STREQ(ordner, "C:\\A\\");
    EXPECT_STREQ(name, "haus");
    EXPECT_STREQ(endung, ".ovp");
    EXPECT_EQ(DateinameZerlegen("haus", nullptr, nullptr, nullptr), 2);

    char* n = DateinameNeu("C:\\A\\haus.ovp");
    EXPECT_STREQ(n, "haus");
    StrFreigeben(n);
    EXPECT_EQ(DateinameNeu(nullptr), nullptr);
    char dest[PfadPufferGroesse];
    EXPECT_STREQ(DateinameMitEndung(dest, sizeof dest, "C:\\A\\haus."), "haus");
    EXPECT_STREQ(DateinameMitEndung(dest, sizeof dest, "C:\\A\\haus.bmp"), "haus.bmp");

    EXPECT_STREQ(PfadZusammensetzen(dest, sizeof dest, "C:\\A", "b.txt"), "C:\\A\\b.txt");
    EXPECT_STREQ(PfadZusammensetzen(dest, sizeof dest, "C:\\A\\", "b.txt"), "C:\\A\\b.txt");
    BackslashEntfernen(dest);
    VerzeichnisMitBackslash(dest, sizeof dest, "C:\\A\\");
    BackslashEntfernen(dest);
    EXPECT_STREQ(dest, "C:\\A");

    char filter[] = "Alle Dateien (*.*)|*.*|";
    FilterTrennerErsetzen(filter);
    EXPECT_STREQ(filter, "Alle Dateien (*.*)");
    EXPECT_STREQ(filter + 19, "*.*");
    EXPECT_EQ(filter[22], 0);

    EXPECT_STREQ(DoppelteBackslashesEntfernen("\\\\srv\\a\\\\\\b", dest, sizeof dest), "\\\\srv\\a\\b");
    const char* ohne = "C:\\a\\b";
    EXPECT_EQ(DoppelteBackslashesEntfernen(ohne, dest, sizeof dest), ohne);
}

// Files beside the program: the running program's own folder with the name appended.
TEST(Texte, ProgramFolderFile) {
    char exe[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    ASSERT_GT(n, 0u);
    const std::string pfad(exe, n);
    const std::string ordner = pfad.substr(0, pfad.find_last_of("\\/") + 1);
    EXPECT_EQ(ProgrammordnerDatei("Orvan.ini"), ordner + "Orvan.ini");
    EXPECT_EQ(ProgrammordnerDatei(nullptr), ordner);
    EXPECT_EQ(ProgrammordnerDatei(""), ordner);
}

TEST(Texte, BaseFolderMarker) {
    char name[PfadPufferGroesse] = "C:\\A\\B\\x.bmp";
    EXPECT_TRUE(PfadRelativMarkieren(name, "c:\\a\\b"));
    EXPECT_STREQ(name, "C:\\A\\B>x.bmp");
    EXPECT_TRUE(PfadRelativMarkieren(name, "D:\\N"));   // already marked
    char* neu = PfadMitBasis(name, "D:\\N");
    EXPECT_STREQ(neu, "D:\\N\\x.bmp");
    StrFreigeben(neu);
    char fremd[PfadPufferGroesse] = "E:\\Q\\y.bmp";
    EXPECT_FALSE(PfadRelativMarkieren(fremd, "C:\\A"));
    EXPECT_STREQ(fremd, "E:\\Q\\y.bmp");
    EXPECT_EQ(PfadMarkierung(fremd), nullptr);
    EXPECT_EQ(PfadMitBasis("", "D:\\N"), nullptr);
    neu = PfadMitBasis(fremd, "D:\\N");
    EXPECT_STREQ(neu, fremd);
    StrFreigeben(neu);
}

TEST(Texte, FoldersAndShortenedPaths) {
    char temp[MAX_PATH];
    ::GetTempPathA(sizeof temp, temp);
    const std::string basis = std::string(temp) + "ovmodel_ordner";
    const std::string tief = basis + "\\a\\b\\";
    EXPECT_TRUE(VerzeichnispfadAnlegen((tief + "datei.txt").c_str()));
    EXPECT_TRUE(VerzeichnisExistiert((basis + "\\a\\b").c_str()));
    EXPECT_FALSE(DateiExistiert((basis + "\\a\\b").c_str())) << "a folder is no file";
    EXPECT_FALSE(DateiExistiert((tief + "datei.txt").c_str()));
    if (FILE* f = std::fopen((tief + "datei.txt").c_str(), "wb")) std::fclose(f);
    EXPECT_TRUE(DateiExistiert((tief + "datei.txt").c_str()));
    ::DeleteFileA((tief + "datei.txt").c_str());
    EXPECT_FALSE(DateiExistiert(nullptr));
    EXPECT_TRUE(VerzeichnispfadAnlegen((tief + "datei.txt").c_str()));   // all there already
    EXPECT_TRUE(VerzeichnisBeschreibbar(basis.c_str()));
    EXPECT_FALSE(VerzeichnisBeschreibbar((basis + "\\fehlt").c_str()));
    EXPECT_FALSE(VerzeichnispfadAnlegen("Q:\\gibt\\es\\nicht\\x.txt"));
    ::RemoveDirectoryA((basis + "\\a\\b").c_str());
    ::RemoveDirectoryA((basis + "\\a").c_str());
    ::RemoveDirectoryA(basis.c_str());

    char* kurz = PfadKuerzen("C:\\a\\b.txt", 20);
    EXPECT_STREQ(kurz, "C:\\a\\b.txt");
    StrFreigeben(kurz);
    kurz = PfadKuerzen("C:\\Programme\\Orvan\\Projekte\\Einfamilienhaus\\Entwurf\\haus.ovp", 30);
    const std::string k = kurz;
    EXPECT_EQ(k.rfind("C:\\", 0), 0u);
    EXPECT_NE(k.find("..."), std::string::npos);
    EXPECT_EQ(k.substr(k.size() - 9), "\\haus.ovp");
    EXPECT_LE(k.size(), 30u + 3);
    StrFreigeben(kurz);
}

// Timber lists: rounding and merging, names, sorting, the list file and the raw lists.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "DachTexte.h"
#include "DadaZad.h"
#include "DadaZadIntern.h"
#include "HolzTestHilfen.h"

namespace {
// The dialog library's texts the lists use.
void Texte() {
    dachtest::MeldungenInsLog();
    const char* namen[] = {"Sparren/Schiftsparren", "Wechsel",      "F\xFCllholz",    "Gratsparren",
                           "Verfallgrat",           "Kehlsparren",  "Kehlbohle",      "Fu\xDFpfette",
                           "Mittelpfette",          "Firstpfette", "Kehlbalken"};
    std::map<uint32_t, std::string> t;
    for (int i = 0; i < 11; ++i) t[62057 + i] = namen[i];
    t[62334] = "Holzliste - \xDC" "berschl\xE4gig\n\n";
    t[62335] = std::string(99, '=');
    t[62335] += '\n';
    t[62336] = "Pos. | Bezeichnung            | Anzahl | Breite | Dicke  |     Laengen     |  Oberfl. | Inhalt    |\n";
    t[62337] = "     |                        |        |        |        | einzeln   zus.  |          |           |\n";
    t[62338] = "     |                        |        | [ cm ] | [ cm ] | [ m ]  | [ m ]  |  [ m2 ]  | [ m3 ]    |\n";
    t[62339] = std::string(98, '=');
    t[62339] += '\n';
    t[62340] = "Material: %25s         Zusammen:              %7.2f m %8.3f m2 %6.3f m3\n";
    t[62341] = "                                        Zusammen                   %7.2f m %8.3f m2  %6.3f m3\n";
    DachTexteFuerTests("", t);
}

// A roof whose members are ridge purlins of the given lengths (cm), 12 x 20.
DACH_Struktur* Pfetten(std::initializer_list<double> laengen) {
    DACH_Struktur* d = holztest::Satteldach();
    for (double l : laengen) {
        int err = 0;
        DACH_Balken* b = holz::NeuerBalken(d, &err);
        b->typ = kBalkenFirstpfette, b->laenge = static_cast<float>(l), b->breite = 12, b->hoehe = 20;
        ++d->balkenAnzahl;
    }
    return d;
}

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string Temp(const char* name) {
    char tmp[MAX_PATH];
    ::GetTempPathA(MAX_PATH, tmp);
    return std::string(tmp) + name;
}

TEST(HolzListe, RoundingAndMerging) {
    Texte();
    struct Fall {
        int32_t runden;
        float schritt;
        std::initializer_list<double> laengen;
        std::vector<std::pair<int32_t, float>> eintraege;  // pieces, length
    };
    const Fall faelle[] = {
        {1, 0.5f, {400, 420}, {{2, 4.5f}}},           // up to the next step, also from a multiple
        {1, 0.05f, {400, 412}, {{1, 4.0f}, {1, 4.15f}}},  // 4.00 stays with the float step
        {0, 0.5f, {400, 400}, {{1, 4.0f}, {1, 4.0f}}},  // no rounding: no merging
    };
    for (const Fall& f : faelle) {
        DACH_Struktur* d = Pfetten(f.laengen);
        DACH_Holzliste l;
        l.runden = f.runden, l.schritt = f.schritt;
        ASSERT_EQ(DadaZadErzeugeHolzliste(d, &l), 1);
        ASSERT_EQ(l.anzahl, static_cast<int32_t>(f.eintraege.size()));
        for (int32_t i = 0; i < l.anzahl; ++i) {
            EXPECT_EQ(l.eintraege[i].art, 10);
            EXPECT_STREQ(l.eintraege[i].name, "Firstpfette");
            EXPECT_EQ(l.eintraege[i].anzahl, f.eintraege[i].first);
            EXPECT_NEAR(l.eintraege[i].laenge, f.eintraege[i].second, 1e-4);
            EXPECT_FLOAT_EQ(l.eintraege[i].breite, 0.12f);
            EXPECT_EQ(l.reihenfolge[i], i);
        }
        DadaZadLoescheHolzliste(&l);
        EXPECT_EQ(l.eintraege, nullptr);
        dachtest::Freigeben(d);
    }
}

TEST(HolzListe, NamesOfKinds) {
    Texte();
    DACH_Holzliste l;
    DadaZadLoescheHolzliste(&l);
    EXPECT_STREQ(cDadaZadGetBalkenBezeichnung(0), "Sparren/Schiftsparren");
    EXPECT_STREQ(cDadaZadGetBalkenBezeichnung(11), "");
    EXPECT_STREQ(cDadaZadGetBalkenBezeichnung(-1), "");
    // A free member named like a fixed kind gets a kind of its own; the same name finds it again.
    EXPECT_EQ(DadaZadBalkenBezeichnungSuchen("Wechsel"), 12);
    EXPECT_EQ(DadaZadBalkenBezeichnungSuchen("Pfosten"), 13);
    EXPECT_EQ(DadaZadBalkenBezeichnungSuchen("Wechsel"), 12);
    EXPECT_EQ(DadaZadBalkenBezeichnungSuchen(nullptr), 14);
    EXPECT_STREQ(cDadaZadGetBalkenBezeichnung(13), "NoName");
    for (int i = 14; i < 212; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "n%d", i);
        DadaZadBalkenBezeichnungSuchen(name);
    }
    EXPECT_EQ(DadaZadBalkenBezeichnungSuchen("voll"), 0) << "a full table lists no more names";
    DadaZadLoescheHolzliste(&l);
}

TEST(HolzListe, SortingWithinKinds) {
    Texte();
    DACH_Struktur* d = Pfetten({300, 500, 500, 400});
    int err = 0;
    DACH_Balken* k = holz::NeuerBalken(d, &err);
    k->typ = kBalkenKehlbalken, k->laenge = 200, k->breite = 8, k->hoehe = 20;
    ++d->balkenAnzahl;
    DACH_Holzliste l;
    l.runden = 1, l.schritt = 0.05f;
    ASSERT_EQ(DadaZadErzeugeHolzliste(d, &l), 1);
    ASSERT_EQ(l.anzahl, 4);  // collar beam first (its pass comes first), then 3, 5 (2 pieces), 4 m
    DadaZadSortiereHolzliste(5, &l);
    EXPECT_EQ(l.eintraege[l.reihenfolge[0]].art, 11) << "other kinds keep their places";
    EXPECT_EQ(l.eintraege[l.reihenfolge[1]].anzahl, 2);
    DadaZadSortiereHolzliste(2, &l);
    EXPECT_NEAR(l.eintraege[l.reihenfolge[1]].laenge, 5.0, 1e-4);
    EXPECT_NEAR(l.eintraege[l.reihenfolge[3]].laenge, 3.0, 1e-4);
    DadaZadSortiereHolzliste(1, &l);
    EXPECT_EQ(l.eintraege[l.reihenfolge[0]].art, 10) << "Firstpfette before Kehlbalken";
    DadaZadLoescheHolzliste(&l);
    dachtest::Freigeben(d);
}

TEST(HolzListe, HipRoofListFile) {
    Texte();
    DACH_Struktur* d = holztest::Walmdach();
    int err = 0;
    HolzkonstruktionAutomatischVerlegen(d, &err);
    DACH_Holzliste l;
    DACH_Holzmaterialien m;
    l.runden = 1, l.schritt = 0.05f;
    ASSERT_EQ(DadaZadErzeugeHolzlisteM(d, &l, &m), 1);
    EXPECT_EQ(m.materialAnzahl, 1);
    EXPECT_EQ(m.eintragAnzahl, l.anzahl);
    DadaZadSortiereHolzliste(2, &l);
    const std::string pfad = Temp("ovdach_walmdach_holzliste.txt");
    DadaZadHolzlisteInDatei(pfad.c_str(), &l);
    EXPECT_EQ(Lesen(pfad), Lesen(OVDACH_TESTDATEN "/walmdach_holzliste.txt"));
    const std::string pfadM = Temp("ovdach_walmdach_holzliste_m.txt");
    DadaZadHolzlisteInDateiM(pfadM.c_str(), &l, &m);
    EXPECT_NE(Lesen(pfadM).find("Material:                                   Zusammen:"), std::string::npos);
    if (!::testing::Test::HasFailure()) std::remove(pfad.c_str());
    std::remove(pfadM.c_str());
    // A path that cannot be made: one message, no file.
    const std::string falsch = Temp("ovdach_fehlt\\liste.txt");
    const size_t marke = dachtest::LogMarke();
    DadaZadHolzlisteInDatei(falsch.c_str(), &l);
    const std::string log = dachtest::LogSeit(marke);
    EXPECT_NE(log.find("Kann Datei nicht erzeugen !!!"), std::string::npos);
    EXPECT_EQ(log.find("Kann Datei", log.find("Kann Datei") + 1), std::string::npos);
    EXPECT_EQ(::GetFileAttributesA(falsch.c_str()), INVALID_FILE_ATTRIBUTES);
    DadaZadLoescheHolzlisteM(&l, &m);
    EXPECT_EQ(m.namen, nullptr);
    dachtest::Freigeben(d);
}

TEST(HolzListe, RawListsByCode) {
    Texte();
    DACH_Struktur* d = Pfetten({300});
    d->balken[0].flaeche = 7, d->balken[0].anfang[0] = 150;
    DACH_Holzliste l;
    l.schritt = -2;
    ASSERT_EQ(DadaZadErzeugeHolzliste(d, &l), 1);
    ASSERT_EQ(l.anzahl, 1);
    EXPECT_EQ(l.eintraege[0].art, 10);
    EXPECT_EQ(l.eintraege[0].anzahl, 7);
    DadaZadLoescheHolzliste(&l);
    l.schritt = -3;
    ASSERT_EQ(DadaZadErzeugeHolzliste(d, &l), 1);
    EXPECT_FLOAT_EQ(l.eintraege[0].laenge, 150);
    DadaZadLoescheHolzliste(&l);
    // No solid frame member: the unit axes.
    l.schritt = -6;
    ASSERT_EQ(DadaZadErzeugeHolzliste(d, &l), 1);
    ASSERT_EQ(l.anzahl, 2);
    EXPECT_FLOAT_EQ(l.eintraege[0].laenge, 1);
    EXPECT_FLOAT_EQ(l.eintraege[1].breite, 1);
    DadaZadLoescheHolzliste(&l);
    // No file members, no solid object: nothing.
    for (float code : {-5.0f, -7.0f, -8.0f, -9.0f}) {
        l.schritt = code;
        EXPECT_EQ(DadaZadErzeugeHolzliste(d, &l), 0);
        DadaZadLoescheHolzliste(&l);
    }
    dachtest::Freigeben(d);
}

TEST(HolzListe, FileMembersLandInTheWorkFolder) {
    Texte();
    struct Fall {
        const char* name;
        const char* ziel;  // below the work folder; null: refused
    };
    const Fall faelle[] = {
        {">teile\\a.txt", "teile\\a.txt"},
        {"C:\\irgendwo\\b.txt", "b.txt"},
        {"..\\c.txt", "c.txt"},
        {">..\\d.txt", nullptr},
        {">teile\\..\\..\\e.txt", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> block;
        const std::string name = f.name, inhalt = "Inhalt";
        for (const std::string* s : {&name, &inhalt}) {
            const uint32_t n = static_cast<uint32_t>(s->size());
            for (int i = 0; i < 4; ++i) block.push_back(static_cast<uint8_t>(n >> (8 * i)));
            block.insert(block.end(), s->begin(), s->end());
        }
        DACH_Balken b;
        b.typ = kBalkenFrei, b.art = 9876;
        b.daten = block.data(), b.datenLaenge = static_cast<int32_t>(block.size());
        EXPECT_EQ(DadaZadDateiBalkenSchreiben(b), f.ziel ? 1 : 0);
        if (f.ziel) {
            const std::string ziel = DadaZadArbeitsordner() + f.ziel;
            EXPECT_EQ(Lesen(ziel), "Inhalt");
            std::remove(ziel.c_str());
        }
    }
    // A block whose lengths reach beyond it is refused.
    uint8_t kaputt[12] = {200, 0, 0, 0};
    DACH_Balken b;
    b.typ = kBalkenFrei, b.art = 9876, b.daten = kaputt, b.datenLaenge = 12;
    EXPECT_EQ(DadaZadDateiBalkenSchreiben(b), 0);
}
}  // namespace

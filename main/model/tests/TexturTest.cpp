// Textures through the texture manager: finding pictures in the texture folder, reuse, markers,
// missing names and their report, use counting with the cache, texture lists and their stored
// form, texture choices, observers and the folder for foreign textures.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Objektvorlage.h"
#include "OvVisu.h"
#include "Texte.h"
#include "Textur.h"
#include "Texturmanager.h"
#include "Texturnamen.h"
#include "kvgenobj.h"
#include "kvobjfile.h"
#include "kvtexture.h"

namespace texturtest {

std::string Temp(const char* name) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    return std::string(temp) + name;
}

// A 4 x 4 picture of one colour as a 24-bit BMP file.
void BildSchreiben(const std::string& pfad, uint8_t grau) {
    const int seite = 4, zeile = seite * 3;
    BITMAPFILEHEADER f{};
    BITMAPINFOHEADER i{};
    i.biSize = sizeof i;
    i.biWidth = i.biHeight = seite;
    i.biPlanes = 1;
    i.biBitCount = 24;
    i.biSizeImage = zeile * seite;
    f.bfType = 0x4D42;
    f.bfOffBits = sizeof f + sizeof i;
    f.bfSize = f.bfOffBits + i.biSizeImage;
    std::vector<char> pixel(i.biSizeImage, static_cast<char>(grau));
    std::ofstream o(pfad, std::ios::binary);
    o.write(reinterpret_cast<const char*>(&f), sizeof f);
    o.write(reinterpret_cast<const char*>(&i), sizeof i);
    o.write(pixel.data(), static_cast<std::streamsize>(pixel.size()));
}

// What the texture messages said, formatted.
std::vector<std::string> gMeldungen;
void Protokoll(void*, const char* format, tArgumentliste argumente) {
    char text[kTexturMeldungsPuffer] = {};
    FormatiereSicher(text, sizeof text, format, argumente);
    gMeldungen.push_back(text);
}

class Texturen : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = Temp("orvan_texturen");
        CreateDirectoryA(ordner.c_str(), nullptr);
        BildSchreiben(ordner + "\\stein.jpg", 200);
        BildSchreiben(ordner + "\\holz.bmp", 120);
        manager = new tkvTexturManager(ordner.c_str(), Temp("orvan_texturen_std").c_str(), 200 * 1024, ordner.c_str(),
                                       nullptr);
        TexturManagerSetzen(manager);
        gMeldungen.clear();
        TexturMeldungsProtokollSetzen(alterLogger, &Protokoll, nullptr);
    }
    void TearDown() override {
        tTexturLoggerSatz x;
        TexturMeldungsProtokollSetzen(x, alterLogger.Methode, alterLogger.Daten);
        delete manager;
        TexturManagerSetzen(nullptr);
        DeleteFileA((ordner + "\\stein.jpg").c_str());
        DeleteFileA((ordner + "\\holz.bmp").c_str());
        RemoveDirectoryA(ordner.c_str());
    }
    std::string ordner;
    tkvTexturManager* manager = nullptr;
    tTexturLoggerSatz alterLogger;
};

TEST_F(Texturen, MarkersStandForEmptyAndBlankNamesAndOpenTheCollection) {
    ASSERT_GE(manager->Texturen->Count, 3);
    EXPECT_TRUE(manager->Texturen->Textur(0)->NichtTexturierbar());
    EXPECT_TRUE(manager->Texturen->Textur(1)->DurchOriginalErsetzen());
    EXPECT_TRUE(manager->Texturen->Textur(2)->ohneTextur());
    EXPECT_EQ(manager->TexturBesorgen(" "), manager->dieKeineTextur);
    EXPECT_EQ(manager->TexturBesorgen(""), manager->derNichtTexturierbar);
    EXPECT_STREQ(manager->dieKeineTextur->derListboxname(), "<keine>");
    EXPECT_TRUE(IstOhneTextur(nullptr));
    EXPECT_FALSE(manager->derOriginalVerwenden->AllgemeinVerfuegbar());
    EXPECT_TRUE(manager->derNichtTexturierbar->AllgemeinVerfuegbar());
}

TEST_F(Texturen, ABmpNameFindsTheJpgOfTheSameNameOnceAndReusesIt) {
    const int32_t vorher = manager->Texturen->Count;
    tTextur* t = manager->TexturBesorgen((ordner + "\\stein.bmp").c_str());
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->derDateiname(), nullptr) << "a picture, not a marker";
    EXPECT_EQ(lstrcmpiA(t->derDateiname(), "stein.jpg"), 0) << t->derDateiname();
    EXPECT_NE(t->dasTEXHandle(), nullptr);
    EXPECT_EQ(manager->TexturBesorgen((ordner + "\\stein.bmp").c_str()), t);
    EXPECT_EQ(manager->Texturen->Count, vorher + 1);
    // Inside the texture folder the texture is known by its marked name.
    ASSERT_NE(t->derRelativeName(), nullptr);
    EXPECT_NE(std::strchr(t->derRelativeName(), '>'), nullptr) << t->derRelativeName();
    EXPECT_TRUE(gMeldungen.empty());
}

TEST_F(Texturen, AMissingNameIsRecordedOnceAndReportedInOneMessage) {
    manager->FehlendeSammeln(true);
    EXPECT_EQ(manager->TexturBesorgen("C:\\nirgends\\gras.tga"), manager->dieKeineTextur);
    EXPECT_EQ(manager->Fehlend.Count, 1);
    EXPECT_EQ(manager->TexturBesorgen("C:\\nirgends\\gras.tga"), nullptr) << "known missing: not searched again";
    EXPECT_EQ(manager->Fehlend.Count, 1);
    manager->FehlendeMelden();
    ASSERT_EQ(gMeldungen.size(), 1u);
    EXPECT_EQ(gMeldungen[0], "Orvan konnte Textur 'gras.tga' nicht laden!");
    EXPECT_EQ(manager->Fehlend.Count, 0);

    gMeldungen.clear();
    manager->FehlendeSammeln(true);
    for (const char* n : {"a.tga", "b.tga", "c.tga"}) manager->TexturBesorgen(n);
    manager->FehlendeMelden();
    ASSERT_EQ(gMeldungen.size(), 1u);
    EXPECT_EQ(gMeldungen[0], "Orvan konnte die Texturen \na.tga, b.tga, c.tga\nnicht laden!");
}

TEST_F(Texturen, ACatalogueReferenceWithoutNumbersGivesTheNoTextureMarker) {
    const uint8_t leer[16] = {};
    EXPECT_EQ(manager->TexturAusDatenbank(leer, GUID{}, true, false, false, false), manager->dieKeineTextur);
    // Without a catalogue a real reference is not confirmed: nothing.
    uint8_t ref[16] = {3, 0, 0, 0, 7};
    EXPECT_EQ(manager->TexturAusDatenbank(ref, GUID{}, true, false, false, false), nullptr);
}

TEST_F(Texturen, UseCountingKeepsUnusedPicturesInTheCacheUntilTheLimitEvictsThem) {
    manager->CacheGrenze = 0;
    tTextur* stein = manager->TexturBesorgen((ordner + "\\stein.jpg").c_str());
    tTextur* holz = manager->TexturBesorgen((ordner + "\\holz.bmp").c_str());
    ASSERT_TRUE(stein && holz && stein->derbelegteSpeicher() > 0);
    stein->benutzen();
    holz->benutzen();
    stein->freigeben();
    EXPECT_GE(manager->Texturen->IndexOf(stein), 0) << "kept in the cache";
    EXPECT_EQ(manager->Cache->Count, 1);
    holz->freigeben();
    EXPECT_LT(manager->Texturen->IndexOf(stein), 0) << "the next one that goes unused evicts it";
    EXPECT_GE(manager->Texturen->IndexOf(holz), 0);

    // Used again, it leaves the cache; a release at count 0 changes nothing.
    holz->benutzen();
    EXPECT_EQ(manager->Cache->Count, 0);
    EXPECT_EQ(manager->CacheBytes, 0);
    holz->freigeben();
    holz->freigeben();
    EXPECT_EQ(holz->Benutzungen, 0);
    EXPECT_EQ(manager->Cache->Count, 1);
}

TEST_F(Texturen, ListSlotsCountUsesAndRefuseBadSlots) {
    tTextur* holz = manager->TexturBesorgen((ordner + "\\holz.bmp").c_str());
    tTexturliste leer(0);
    EXPECT_EQ(leer.TexturErsetzen(1, holz), 1);
    EXPECT_EQ(holz->Benutzungen, 0);
    tTexturliste liste(3);
    EXPECT_EQ(liste.TexturErsetzen(0, holz), 0);
    EXPECT_EQ(liste.TexturErsetzen(4, holz), 0);
    ASSERT_EQ(liste.TexturErsetzen(2, holz), 1);
    EXPECT_EQ(holz->Benutzungen, 1);
    EXPECT_EQ(liste.TexturErsetzen(2, holz), 1);
    EXPECT_EQ(holz->Benutzungen, 1) << "the same texture into its own slot keeps its use";
    EXPECT_EQ(liste.Handles[1], holz->dasTEXHandle());
    EXPECT_EQ(liste.TexturNr(3), nullptr);
    int32_t m = 1;
    ASSERT_TRUE(liste.AufnTexturenErweitern(m));
    EXPECT_EQ(liste.Anzahl, 1);
    EXPECT_EQ(holz->Benutzungen, 0) << "shrinking released the dropped slot";
    m = 4;
    ASSERT_TRUE(liste.AufnTexturenErweitern(m));
    EXPECT_EQ(liste.TexturNr(3), nullptr);
    EXPECT_THROW(tTexturliste(-1), tTexturFehler);
}

TEST_F(Texturen, AStoredListReadsBackItsSlots) {
    tTextur* holz = manager->TexturBesorgen((ordner + "\\holz.bmp").c_str());
    kvtextyp* bild = nullptr;
    ASSERT_TRUE(kvMakeEmptyTex(&bild));
    auto* zv3 = new tTexturLaderZV3("C:\\objekte\\stuhl.zv3", 64, 1, 1, bild, true, "bezug.bmp");
    tTextur* eingebettet = new tTextur(manager, zv3, false, true);
    EXPECT_FALSE(eingebettet->AllgemeinVerfuegbar());
    EXPECT_FALSE(eingebettet->EvtlneuLaden());

    tTexturliste liste(5);
    liste.TexturErsetzen(2, manager->derOriginalVerwenden);
    liste.TexturErsetzen(3, eingebettet);
    liste.TexturErsetzen(4, holz);
    liste.TexturErsetzen(5, manager->derNichtTexturierbar);
    std::vector<uint8_t> bytes(static_cast<size_t>(liste.nBytesZumSpeichern()));
    tSpeicherCursor s = tSpeicherCursor::Schreiben(bytes.data(), bytes.size());
    int32_t geschrieben = 0;
    ASSERT_TRUE(liste.inSpeicherSchreibenEX(s, geschrieben));
    EXPECT_EQ(geschrieben, 12 + 4 * 5);
    const int32_t holzNummer = TexturindexAusName(holz->derRelativeName(), true);
    const int32_t erwartet[] = {12, 0, 5, 0, 2, 2, holzNummer, 1};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(FeldL(bytes.data(), 4 * static_cast<size_t>(i)), erwartet[i]) << i;

    tSpeicherCursor l = tSpeicherCursor::Lesen(bytes.data(), bytes.size());
    tTexturliste* gelesen = TexturlisteAusSpeicher(l);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->TexturNr(0), manager->dieKeineTextur);
    EXPECT_EQ(gelesen->TexturNr(1), manager->derOriginalVerwenden);
    EXPECT_EQ(gelesen->TexturNr(2), manager->derOriginalVerwenden);
    EXPECT_EQ(gelesen->TexturNr(3), holz);
    EXPECT_EQ(gelesen->TexturNr(4), manager->derNichtTexturierbar);
    delete gelesen;

    // Damage and locks read as no list.
    std::vector<uint8_t> kurz(bytes.begin(), bytes.begin() + 20);
    tSpeicherCursor k = tSpeicherCursor::Lesen(kurz.data(), kurz.size());
    EXPECT_EQ(TexturlisteAusSpeicher(k), nullptr) << "five materials announced, two present";
    TexturlistenLesenSperren(true);
    tSpeicherCursor g = tSpeicherCursor::Lesen(bytes.data(), bytes.size());
    EXPECT_EQ(TexturlisteAusSpeicher(g), nullptr);
    TexturlistenLesenSperren(false);
}

TEST_F(Texturen, TheChoiceListsGenerallyAvailableTexturesOnly) {
    tTextur* holz = manager->TexturBesorgen((ordner + "\\holz.bmp").c_str());
    ASSERT_NE(holz, nullptr);
    HWND combo = CreateWindowA("COMBOBOX", "", CBS_DROPDOWNLIST, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(combo, nullptr);
    manager->ComboFuellen(combo, manager->derNichtTexturierbar, false);
    const LRESULT n = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    EXPECT_EQ(n, 2) << "no texture and the wood; neither the use-original marker nor the not-texturable one";
    const LRESULT k = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(reinterpret_cast<tTextur*>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(k), 0)),
              manager->dieKeineTextur);
    manager->ComboFuellen(combo, holz, true);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    const LRESULT h = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    EXPECT_EQ(reinterpret_cast<tTextur*>(SendMessageA(combo, CB_GETITEMDATA, static_cast<WPARAM>(h), 0)), holz);
    DestroyWindow(combo);
}

int gRufe = 0;
void Beobachter(void*) { ++gRufe; }
void Werfer(void*) { throw 1; }

TEST_F(Texturen, ObserversHaveSeventeenSlotsAndARaisingOneIsDropped) {
    gRufe = 0;
    ASSERT_TRUE(manager->BeobachterAnmelden({&Beobachter, nullptr}));
    ASSERT_TRUE(manager->BeobachterAnmelden({&Beobachter, nullptr}));
    manager->BeobachterBenachrichtigen();
    EXPECT_EQ(gRufe, 1) << "the same method twice takes one slot";
    ASSERT_TRUE(manager->BeobachterAnmelden({&Werfer, nullptr}));
    manager->BeobachterBenachrichtigen();
    manager->BeobachterBenachrichtigen();
    EXPECT_EQ(gRufe, 3);
    // Sixteen distinct methods fill the slots; one more is refused.
    using tMethode = void (*)(void*);
    static const tMethode kMethoden[] = {
        [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {},
        [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {},
        [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}, [](void*) {}};
    int angenommen = 0;
    for (tMethode m : kMethoden) angenommen += manager->BeobachterAnmelden({m, nullptr}) ? 1 : 0;
    EXPECT_EQ(angenommen, 16) << "one slot holds the first observer";
}

TEST_F(Texturen, ForeignTexturesGoWhereAFolderCanBeWritten) {
    tkvTexturManager ohneOrdner("C:\\gibtesnicht\\tex", "C:\\gibtesnicht\\std", 0, "C:\\gibtesnicht\\tex", nullptr);
    tFremdtexturEinstellung& e = FremdtexturEinstellung();
    const tFremdtexturEinstellung alt = e;
    e.Modus = 1;
    lstrcpynA(e.Ordner, "C:\\gibtesnicht\\eigen", sizeof e.Ordner);
    EXPECT_TRUE(ohneOrdner.FremdtexturOrdnerPruefen());
    EXPECT_EQ(e.Modus, 0) << "neither the texture folder, the own folder nor the standard folder takes files";
    EXPECT_FALSE(ohneOrdner.FremdtexturenSpeicherbar());

    e.Modus = 1;
    lstrcpynA(e.Ordner, ordner.c_str(), sizeof e.Ordner);
    tkvTexturManager nurEigen("C:\\gibtesnicht\\tex", "C:\\gibtesnicht\\std", 0, "C:\\gibtesnicht\\tex", nullptr);
    EXPECT_TRUE(nurEigen.FremdtexturOrdnerPruefen());
    EXPECT_EQ(e.Modus, 2) << "a read-only texture folder hands over to the own folder";
    char puffer[523] = {};
    ASSERT_TRUE(nurEigen.FremdtexturNameBilden(puffer, sizeof puffer, 3, "stuhl", "C:\\x\\bezug.png"));
    EXPECT_EQ(std::string(puffer), ordner + "\\stuhl\\stuhl_3.png");
    e = alt;
    TexturManagerSetzen(manager);
}

TEST_F(Texturen, MarkedNamesFollowTheTextureFolder) {
    char pfad[300];
    lstrcpynA(pfad, (ordner + "\\holz.bmp").c_str(), sizeof pfad);
    manager->IstTexturordner(pfad);
    EXPECT_EQ(pfad[ordner.size()], '>');
    char* voll = manager->TexturpfadEinsetzen(pfad);
    EXPECT_EQ(std::string(voll), ordner + "\\holz.bmp");
    StrFreigeben(voll);
    char fremd[] = "D:\\anderswo\\holz.bmp";
    manager->IstTexturordner(fremd);
    EXPECT_STREQ(fremd, "D:\\anderswo\\holz.bmp");
    // A sibling folder whose name begins like the texture folder's is not inside it.
    lstrcpynA(pfad, (ordner + "_alt\\holz.bmp").c_str(), sizeof pfad);
    manager->IstTexturordner(pfad);
    EXPECT_EQ(std::string(pfad), ordner + "_alt\\holz.bmp");
    EXPECT_EQ(manager->TexturpfadEinsetzen(""), nullptr);
}

// An object file whose two materials name "ziegel.bmp" (lying beside the object only) and
// "stein.jpg" (in the texture folder), written by the engine.
std::string TexturiertesObjektSchreiben(const std::string& ordner) {
    const KV_MESH_VTX_TYP punkte[] = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {1, 1, 0, 1, 1}, {0, 1, 0, 0, 1},
                                      {0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {1, 1, 1, 1, 1}, {0, 1, 1, 0, 1}};
    const KV_MESH_AREA_TYP flaechen[] = {{{0, 1, 2, 3}, kvMeshQuad, 0, 0}, {{4, 5, 6, 7}, kvMeshQuad, 1, 0}};
    matTyp materialien[2]{};
    for (int i = 0; i < 2; ++i) {
        materialien[i].Bits = kMatTextured;
        materialien[i].texIndex = i;
    }
    kvobjtyp* objekt = nullptr;
    kv_slap_info_typ info{};
    if (!kvGenMeshObj(8, 2, punkte, flaechen, 2, materialien, "ziegel.bmp\0stein.jpg\0", &objekt, &info)) return {};
    kviobjtyp* instanz = nullptr;
    kvmat44 m{};
    for (int i = 0; i < 4; ++i) m[i][i] = 1;
    const std::string datei = ordner + "\\Kiste.ovo";
    const bool ok = kvMakeIObj(objekt, 0, nullptr, -1, -1, 0, 0, m, &instanz) &&
                    kvWriteIObj(0, datei.c_str(), instanz, nullptr, nullptr, 0, nullptr);
    kvDelIObj(&instanz, nullptr);
    kvDelObj(&objekt);
    return ok ? datei : std::string();
}

TEST_F(Texturen, AnObjectFindsItsTexturesBesideItsFileAndInTheTextureFolders) {
    const std::string objektordner = Temp("orvan_texturen_objekt");
    CreateDirectoryA(objektordner.c_str(), nullptr);
    BildSchreiben(objektordner + "\\ziegel.bmp", 90);
    const std::string datei = TexturiertesObjektSchreiben(objektordner);
    ASSERT_FALSE(datei.empty());
    tObjektvorlage* v = tObjektvorlage::CreateAusDateiInfo(nullptr, 1, 2, nullptr, datei.c_str());
    ASSERT_EQ(v->dieTexturanzahl, 2);

    tTexturliste* liste = v->HoleTexturliste(nullptr, nullptr);
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->Anzahl, 2);
    ASSERT_NE(liste->TexturNr(0), nullptr);
    EXPECT_EQ(liste->TexturNr(0), manager->TexturBesorgen((objektordner + "\\ziegel.bmp").c_str()))
        << "found beside the object file";
    EXPECT_NE(liste->Handles[0], nullptr);
    EXPECT_EQ(liste->TexturNr(1), manager->TexturBesorgen((ordner + "\\stein.jpg").c_str()));
    EXPECT_EQ(std::string(manager->derSuchpfad()).find(objektordner), std::string::npos)
        << "the object's folder is searched only while its list is made";
    delete liste;

    // A replacement name takes the first slot.
    liste = v->HoleTexturliste(nullptr, "holz.bmp");
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->TexturNr(0), manager->TexturBesorgen((ordner + "\\holz.bmp").c_str()));
    delete liste;

    // A preset list keeps its own textures; its "use the original" slots get the object's.
    tTexturliste vorgabe(2);
    vorgabe.TexturErsetzen(1, manager->TexturBesorgen((ordner + "\\holz.bmp").c_str()));
    vorgabe.TexturErsetzen(2, manager->derOriginalVerwenden);
    liste = v->HoleTexturliste(&vorgabe, nullptr);
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->TexturNr(0), vorgabe.TexturNr(0));
    EXPECT_EQ(liste->TexturNr(1), manager->TexturBesorgen((ordner + "\\stein.jpg").c_str()));
    delete liste;

    delete v;
    DeleteFileA(datei.c_str());
    DeleteFileA((objektordner + "\\ziegel.bmp").c_str());
    RemoveDirectoryA(objektordner.c_str());
}

}  // namespace texturtest

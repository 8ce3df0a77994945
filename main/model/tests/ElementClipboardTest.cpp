// Element clipboard: copy and paste through the registered format; foreign and damaged blocks
// are refused with a message, change nothing and leak nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "ElementTestelement.h"
#include "Meldungen.h"

std::vector<std::string>& ElementMeldungen();

namespace {
struct Clipboard : ::testing::Test {
    tElementUmgebung u;
    void SetUp() override {
        tTestElement::ZielSammlung = &u.Sammlung;
        ElementMeldungen().clear();
    }
};

std::vector<uint8_t> Block(tTestElement* e, int32_t art) {
    const int32_t n = e->nBytesZumSpeichern();
    std::vector<uint8_t> b(static_cast<size_t>(n) + 12);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(b.data(), b.size());
    SchreibeL(c, art);
    SchreibeL(c, 1);
    SchreibeL(c, n);
    e->inSpeicherSchreiben(c);
    return b;
}
}  // namespace

TEST_F(Clipboard, CopyAndPasteThroughTheRegisteredFormat) {
    tTestElement* e = u.Neu(10, 10);   // rotation centre (11, 10.5)
    e->Wert = 7;
    e->SetzePositionsbezeichnung("Pos 3");
    const UINT format = ElementClipboardFormat();
    EXPECT_GE(format, 0xC000u) << "a registered format";
    char name[64];
    ASSERT_GT(::GetClipboardFormatNameA(format, name, sizeof name), 0);
    EXPECT_STREQ(name, "OrvanClipboardFormatName");

    ASSERT_TRUE(e->KopiereInClipboard());
    tkvSelektierbares* neu = ElementAusClipboardHolen(&u.Geschoss, {16, 10.5f});
    ASSERT_NE(neu, nullptr);
    auto* k = static_cast<tTestElement*>(neu);
    EXPECT_EQ(k->Wert, 7);
    EXPECT_STREQ(k->derPositionstext, "Pos 3");
    EXPECT_TRUE(k->EinfuegenNachCtrlV({16, 10.5f}));
    EXPECT_EQ(u.Sammlung.Count, 2);
    EXPECT_FLOAT_EQ(k->dieEcken[0].x, 15) << "moved by (5, 0)";
    EXPECT_FLOAT_EQ(k->dieEcken[0].y, 10);
}

TEST_F(Clipboard, ForeignAndDamagedBlocksAreRefused) {
    tTestElement* e = u.Neu(0, 0);
    const std::vector<uint8_t> gut = Block(e, TestArt);
    struct Fall {
        const char* name;
        void (*aendern)(std::vector<uint8_t>&);
    };
    const Fall faelle[] = {
        {"kind not in the table", [](std::vector<uint8_t>& b) { b[0] = 3; }},
        {"known kind without reader", [](std::vector<uint8_t>& b) { b[0] = 5; }},
        {"wrong marker", [](std::vector<uint8_t>& b) { b[4] = 2; }},
        {"size beyond the block", [](std::vector<uint8_t>& b) { b[8] += 4; }},
        {"negative size", [](std::vector<uint8_t>& b) { b[11] = 0x80; }},
        {"image size not the announced one", [](std::vector<uint8_t>& b) { b[16] -= 4; }},
        {"image header too small", [](std::vector<uint8_t>& b) { b[12] = 2; }},
        {"label length beyond the image", [](std::vector<uint8_t>& b) { b[12 + 44] = 9; }},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 1); }},
        {"header only", [](std::vector<uint8_t>& b) { b.resize(8); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> b = gut;
        f.aendern(b);
        ElementMeldungen().clear();
        const int32_t vorher = tTestElement::Lebend;
        EXPECT_EQ(ElementAusClipboardblock(b.data(), b.size(), &u.Geschoss, {0, 0}), nullptr);
        EXPECT_EQ(tTestElement::Lebend, vorher) << "nothing made, nothing leaked";
        ASSERT_EQ(ElementMeldungen().size(), 1u);
        EXPECT_NE(ElementMeldungen()[0].find("keine gültigen Elementdaten"), std::string::npos);
    }
    EXPECT_EQ(u.Sammlung.Count, 1);
    tkvSelektierbares* ok = ElementAusClipboardblock(gut.data(), gut.size(), &u.Geschoss, {0, 0});
    ASSERT_NE(ok, nullptr);
    delete ok;
}

TEST_F(Clipboard, UnknownKindImageIsSkippedWhole) {
    std::vector<uint8_t> bild(20, 0);
    bild[0] = 20;
    tSpeicherCursor c = tSpeicherCursor::Lesen(bild.data(), bild.size());
    EXPECT_EQ(ElementAusClipboardbild(c, &u.Geschoss, {0, 0}, 3), nullptr);
    EXPECT_EQ(c.Pos, 20u);
    EXPECT_FALSE(ClipboardLeserRegistrieren(3, tTestElement::Lesen)) << "kind 3 is not a clipboard kind";
}

TEST_F(Clipboard, TransformedCopies) {
    tTestElement* e = u.Neu(0, 0);
    tMehrfachkopie mk;
    mk.Schritt = 5;
    mk.Richtungsart = 1;   // angle 0
    bool flag = true;
    auto* k = static_cast<tTestElement*>(e->ErzeugeKopieAusMKParams(nullptr, mk, flag, true, true, 2));
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(flag);
    EXPECT_EQ(u.Sammlung.Count, 2);
    EXPECT_FLOAT_EQ(k->dieEcken[0].x, 10);
}

namespace {
// A group of elements: its own image, then its members' images behind one header.
class tTestGruppe : public tTestElement, public tElementGruppe {
public:
    using tTestElement::tTestElement;
    std::vector<tTestElement*> Glieder;
    ~tTestGruppe() override {
        for (tTestElement* g : Glieder) delete g;
    }
    int32_t GruppenAnzahl() override { return static_cast<int32_t>(Glieder.size()); }
    tkvSelektierbares* GruppenElement(int32_t i) override { return Glieder[static_cast<size_t>(i)]; }
    static tkvSelektierbares* LesenGruppe(tSpeicherCursor& c, tkvEinGeschoss* g, const tV2& p) {
        tkvSelektierbares* kopf = tTestElement::Lesen(c, g, p);
        if (!kopf) return nullptr;
        auto* gruppe = new tTestGruppe(g, ZielSammlung, 0, 0);
        for (int32_t i = 0; i < 4; ++i) gruppe->dieEcken[i] = kopf->dieEcken[i];
        delete kopf;
        while (c.Rest() > 0) {
            auto* glied = static_cast<tTestElement*>(tTestElement::Lesen(c, g, p));
            if (!glied) {
                delete gruppe;
                return nullptr;
            }
            gruppe->Glieder.push_back(glied);
        }
        return gruppe;
    }
};
int32_t GruppenArt(tkvSelektierbares* e) { return dynamic_cast<tTestGruppe*>(e) ? 59 : e->TypeInfoID(); }
}  // namespace

TEST_F(Clipboard, AGroupTravelsBehindOneHeader) {
    ClipboardArtAbbildungSetzen(GruppenArt);
    ClipboardLeserRegistrieren(59, tTestGruppe::LesenGruppe);
    auto* gruppe = new tTestGruppe(&u.Geschoss, &u.Sammlung, 0, 0);
    u.Sammlung.Insert(static_cast<TBPObject*>(static_cast<tTestElement*>(gruppe)));
    for (int32_t i = 0; i < 3; ++i) {
        gruppe->Glieder.push_back(new tTestElement(&u.Geschoss, &u.Sammlung, static_cast<float>(i), 0));
        gruppe->Glieder.back()->Wert = 10 + i;
    }
    ASSERT_TRUE(gruppe->KopiereInClipboard());
    ASSERT_TRUE(::OpenClipboard(nullptr));
    HANDLE h = ::GetClipboardData(ElementClipboardFormat());
    ASSERT_NE(h, nullptr);
    std::vector<uint8_t> block(::GlobalSize(h));
    std::memcpy(block.data(), ::GlobalLock(h), block.size());
    ::GlobalUnlock(h);
    ::CloseClipboard();
    tClipboardKopf kopf;
    std::string fehler;
    ASSERT_TRUE(ClipboardBlockPruefen(block.data(), block.size(), kopf, fehler)) << fehler;
    EXPECT_EQ(kopf.Art, 59);
    EXPECT_EQ(kopf.Groesse, 4 * 48);

    auto* k = static_cast<tTestGruppe*>(ElementAusClipboardHolen(&u.Geschoss, {0, 0}));
    ASSERT_NE(k, nullptr);
    ASSERT_EQ(k->Glieder.size(), 3u);
    EXPECT_EQ(k->Glieder[2]->Wert, 12);
    delete k;

    block[12 + 48 + 4] = 200;   // a member's size beyond the block
    EXPECT_FALSE(ClipboardBlockPruefen(block.data(), block.size(), kopf, fehler));
    ClipboardArtAbbildungSetzen(nullptr);
    ClipboardLeserRegistrieren(59, nullptr);
}

// A 2D element's record begins with its head block, sized by its first Longint: the check takes
// a head of at least 13 bytes that lies within the record and refuses the others.
TEST(ElementClipboardPruefen, ZweiDSatzKopf) {
    auto block = [](int32_t kopfGroesse, int32_t satzGroesse) {
        std::vector<uint8_t> b(static_cast<size_t>(12 + satzGroesse), 0);
        const int32_t kopf[3] = {56, 1, satzGroesse};
        std::memcpy(b.data(), kopf, 12);
        std::memcpy(b.data() + 12, &kopfGroesse, 4);
        return b;
    };
    struct Fall {
        const char* name;
        std::vector<uint8_t> bytes;
        bool gut;
    };
    const Fall faelle[] = {
        {"head and the kind's data", block(87, 120), true},
        {"head shorter than 13", block(12, 40), false},
        {"head past the record", block(87, 60), false},
    };
    for (const Fall& f : faelle) {
        tClipboardKopf kopf;
        std::string fehler;
        EXPECT_EQ(ClipboardBlockPruefen(f.bytes.data(), f.bytes.size(), kopf, fehler), f.gut) << f.name << ": " << fehler;
    }
}

// Memory images: cursor primitives, self-sized blocks, byte sums and buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "BPObjekt.h"
#include "Speicherabbild.h"
#include "Texte.h"

namespace {

// A list element with an object image: header {header size 16, image size, count, flags},
// then count Singles and a text. Stored layout (little-endian):
//   0 int32 header size | 4 int32 image size | 8 int32 count | 12 int32 flags | 16 count floats | text
struct Probe : TBPObject {
    int32_t flags = 0;
    std::vector<float> werte;
    char* name = nullptr;
    ~Probe() override { StrFreigeben(name); }

    int32_t nBytesZumSpeichern() override {
        return 16 + 4 * static_cast<int32_t>(werte.size()) + StrLaengeSicher(name) + 1;
    }
    bool inSpeicherSchreiben(tSpeicherCursor& cursor) override {
        tSpeicherCursor c = cursor;
        bool ok = SchreibeL(c, 16) && SchreibeL(c, nBytesZumSpeichern()) &&
                  SchreibeL(c, static_cast<int32_t>(werte.size())) && SchreibeL(c, flags);
        for (float w : werte) ok = ok && SchreibeS(c, w);
        ok = ok && TextInSpeicherKopieren(c, name);
        if (!ok) { cursor.Fehler = c.Fehler; return false; }
        return BlockUeberspringen(cursor);
    }
    // Reader: the header may be 12 (old, without flags) or 16 bytes.
    static Probe* Lesen(tSpeicherCursor cursor) {
        uint8_t kopf[16] = {};
        if (!BlockAusSpeicherKopieren(kopf, cursor, 12, sizeof kopf)) return nullptr;
        const int32_t n = FeldL(kopf, 8);
        if (n < 0 || static_cast<size_t>(n) > cursor.Rest() / 4) return nullptr;
        auto* p = new Probe;
        p->flags = FeldL(kopf, 12);
        p->werte.resize(n);
        for (float& w : p->werte) LeseS(cursor, w);
        if (!TextAusSpeicherLesen(cursor, p->name)) { delete p; return nullptr; }
        return p;
    }
};

}  // namespace

TEST(Speicherabbild, ObjectImagesRoundTripByteForByte) {
    Probe a, b;
    a.flags = 0x1234;
    a.werte = {1.5f, -2.25f};
    a.name = StrKopieOderNil("Wand 1");
    b.werte = {};
    // Both images, one buffer, sizes asked first.
    const int32_t gesamt = a.nBytesZumSpeichern() + b.nBytesZumSpeichern();
    tPuffer puffer;
    ASSERT_TRUE(PufferAnlegen(puffer, 1, gesamt));
    tSpeicherCursor c = tSpeicherCursor::Schreiben(puffer);
    ASSERT_TRUE(a.inSpeicherSchreiben(c));
    ASSERT_TRUE(b.inSpeicherSchreiben(c));
    EXPECT_EQ(c.Pos, static_cast<size_t>(gesamt));

    const uint8_t erwartet[] = {16, 0, 0, 0, 31, 0, 0, 0, 2, 0, 0, 0, 0x34, 0x12, 0, 0,
                                0, 0, 0xC0, 0x3F, 0, 0, 0x10, 0xC0, 'W', 'a', 'n', 'd', ' ', '1', 0,
                                16, 0, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    ASSERT_EQ(sizeof erwartet, static_cast<size_t>(gesamt));
    EXPECT_EQ(0, std::memcmp(puffer.Zeiger, erwartet, gesamt));

    tSpeicherCursor l = tSpeicherCursor::Lesen(puffer);
    Probe* a2 = Probe::Lesen(l);
    ASSERT_TRUE(BlockUeberspringen(l));
    Probe* b2 = Probe::Lesen(l);
    ASSERT_TRUE(BlockUeberspringen(l));
    ASSERT_TRUE(a2 && b2);
    EXPECT_EQ(a2->flags, 0x1234);
    EXPECT_EQ(a2->werte, a.werte);
    EXPECT_STREQ(a2->name, "Wand 1");
    EXPECT_EQ(b2->name, nullptr);
    EXPECT_EQ(l.Rest(), 0u);
    delete a2;
    delete b2;
    PufferFreigeben(puffer);
    EXPECT_EQ(puffer.Zeiger, nullptr);
    EXPECT_EQ(puffer.Groesse, 0);
}

TEST(Speicherabbild, EveryTruncationFailsCleanly) {
    Probe a;
    a.werte = {3.0f};
    a.name = StrKopieOderNil("x");
    std::vector<uint8_t> bild(a.nBytesZumSpeichern());
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bild.data(), bild.size());
    ASSERT_TRUE(a.inSpeicherSchreiben(c));
    for (size_t n = 0; n < bild.size(); ++n) {
        SCOPED_TRACE(n);
        tSpeicherCursor l = tSpeicherCursor::Lesen(bild.data(), n);
        EXPECT_FALSE(BlockUeberspringen(l));
        EXPECT_EQ(l.Pos, 0u);
        EXPECT_FALSE(l.Fehler.empty());
        tSpeicherCursor r = tSpeicherCursor::Lesen(bild.data(), n);
        EXPECT_EQ(Probe::Lesen(r), nullptr);
    }
}

TEST(Speicherabbild, OversizedAndBadBlockSizesChangeNothing) {
    struct Fall { const char* name; int32_t groesse; };
    const Fall faelle[] = {{"beyond the buffer", 64}, {"negative", -8}, {"zero", 0}, {"below its own field", 3}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        uint8_t bytes[16] = {};
        std::memcpy(bytes, &f.groesse, 4);
        std::memcpy(bytes + 4, &f.groesse, 4);
        uint8_t ziel[16];
        std::memset(ziel, 0xAB, sizeof ziel);
        tSpeicherCursor c = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_FALSE(BlockAusSpeicherKopieren(ziel, c, 4, sizeof ziel));
        EXPECT_FALSE(BlockAusSpeicherKopierenFest(ziel, c, 4, sizeof ziel));
        EXPECT_FALSE(BlockUeberspringen(c));
        EXPECT_EQ(c.Pos, 0u);
        EXPECT_FALSE(c.Ok());
        EXPECT_EQ(ziel[0], 0xAB);
    }
    // A fixed-length record step beyond the buffer is refused too.
    uint8_t bytes[8] = {8};
    uint8_t ziel[12] = {};
    tSpeicherCursor c = tSpeicherCursor::Lesen(bytes, sizeof bytes);
    EXPECT_FALSE(BlockAusSpeicherKopierenFest(ziel, c, 4, 12));
    EXPECT_EQ(c.Pos, 0u);
}

TEST(Speicherabbild, BlockAusSpeicherKopierenVersions) {
    uint8_t bytes[40] = {};
    const int32_t acht = 8, zwanzig = 20;
    std::memcpy(bytes, &acht, 4);
    bytes[4] = 0x11;
    {   // stored 8, MinSize 12: false, still advances by 8
        uint8_t ziel[12] = {};
        tSpeicherCursor c = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_FALSE(BlockAusSpeicherKopieren(ziel, c, 12, 12));
        EXPECT_EQ(c.Pos, 8u);
        EXPECT_EQ(ziel[4], 0);
    }
    {   // stored 8, MinSize 8, DestSize 12: copies 8, bytes 8..11 unchanged
        uint8_t ziel[12];
        std::memset(ziel, 0x77, sizeof ziel);
        tSpeicherCursor c = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_TRUE(BlockAusSpeicherKopieren(ziel, c, 8, 12));
        EXPECT_EQ(c.Pos, 8u);
        EXPECT_EQ(ziel[4], 0x11);
        EXPECT_EQ(ziel[8], 0x77);
        EXPECT_EQ(ziel[11], 0x77);
    }
    std::memcpy(bytes, &zwanzig, 4);
    {   // stored 20, DestSize 12: copies 12, advances by 20; the fixed form by 12
        uint8_t ziel[12] = {};
        tSpeicherCursor c = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_TRUE(BlockAusSpeicherKopieren(ziel, c, 4, 12));
        EXPECT_EQ(c.Pos, 20u);
        tSpeicherCursor f = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_TRUE(BlockAusSpeicherKopierenFest(ziel, f, 4, 12));
        EXPECT_EQ(f.Pos, 12u);
        tSpeicherCursor g = tSpeicherCursor::Lesen(bytes, sizeof bytes);
        EXPECT_FALSE(BlockAusSpeicherLesen(ziel, g, 24));
    }
}

TEST(Speicherabbild, WritersCountAndStayInsideTheirBuffer) {
    tSpeicherCursor z = tSpeicherCursor::Zaehlen();
    EXPECT_TRUE(InSpeicherKopieren(z, "abc", 3));
    EXPECT_TRUE(InSpeicherKopieren(z, nullptr, 5));
    EXPECT_TRUE(InSpeicherKopieren(z, "abc", 0));
    EXPECT_TRUE(InSpeicherKopieren(z, "abc", -4));
    EXPECT_TRUE(TextInSpeicherKopieren(z, nullptr));
    EXPECT_TRUE(TextInSpeicherKopieren(z, ""));
    EXPECT_TRUE(TextInSpeicherKopieren(z, "ab"));
    EXPECT_EQ(z.Pos, 3u + 5 + 1 + 1 + 3);

    uint8_t bytes[6];
    std::memset(bytes, 0x55, sizeof bytes);
    tSpeicherCursor c = tSpeicherCursor::Schreiben(bytes, 4);
    EXPECT_TRUE(InSpeicherKopieren(c, nullptr, 2));   // a nil source leaves the bytes
    EXPECT_EQ(bytes[0], 0x55);
    EXPECT_FALSE(SchreibeL(c, 7));                    // does not fit: nothing written
    EXPECT_EQ(c.Pos, 2u);
    EXPECT_EQ(bytes[2], 0x55);
    EXPECT_FALSE(c.Ok());

    int32_t v = 5;
    tSpeicherCursor r = tSpeicherCursor::Lesen(bytes, 3);
    EXPECT_FALSE(LeseL(r, v));
    EXPECT_EQ(v, 5);
    char* text = StrKopieOderNil("alt");
    const char ohneNull[3] = {'a', 'b', 'c'};
    tSpeicherCursor t = tSpeicherCursor::Lesen(ohneNull, 3);
    EXPECT_FALSE(TextAusSpeicherLesen(t, text));
    EXPECT_STREQ(text, "alt");
    StrFreigeben(text);
}

TEST(Speicherabbild, ByteSumsAndByteHelpers) {
    const uint8_t ff1[] = {255, 1};
    EXPECT_EQ(ByteSumme("abc", 3), 294);
    EXPECT_EQ(ByteSumme(ff1, 2), 256);
    EXPECT_EQ(ByteSumme(nullptr, 5), 0);
    EXPECT_EQ(ByteSumme("abc", 0), 0);
    std::vector<uint8_t> gross(20000000, 0xFF);   // wraps past 2^31 like the stored Longint
    EXPECT_EQ(ByteSumme(gross.data(), static_cast<int32_t>(gross.size())),
              static_cast<int32_t>(static_cast<uint32_t>(20000000u * 255u)));

    EXPECT_TRUE(GleicheBytes(nullptr, nullptr, 0));
    EXPECT_FALSE(GleicheBytes(nullptr, nullptr, 1));
    EXPECT_TRUE(GleicheBytes("abcd", "abce", 3));
    EXPECT_FALSE(GleicheBytes("abcd", "abce", 4));

    char puffer[8] = "1234567";
    KopiereBytes(puffer + 1, puffer, 4);   // overlap allowed
    EXPECT_STREQ(puffer, "1123467");
    NullBytes(puffer, 2);
    EXPECT_EQ(puffer[1], 0);
    void* p = puffer;
    ZeigerVorruecken(p, 3);
    ZeigerInkrement(p);
    EXPECT_EQ(p, puffer + 4);
    EXPECT_EQ(ZeigerPlus(puffer, 2), puffer + 2);
}

TEST(Speicherabbild, GlobalMemory) {
    EXPECT_EQ(AllocGlobal(0, 4), nullptr);
    EXPECT_EQ(AllocGlobal(4, -1), nullptr);
    EXPECT_THROW(AllocGlobalOderFehler(0, 1), tStillerAbbruch);
    auto* p = static_cast<uint8_t*>(AllocGlobal(3, 4));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(p[i], 0);
    p[0] = 9;
    p = static_cast<uint8_t*>(ReAllocGlobal(p, 1, 5000));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 9);
    EXPECT_EQ(p[4999], 0);
    void* v = p;
    EXPECT_TRUE(FreeGlobalNil(v));
    EXPECT_EQ(v, nullptr);
    EXPECT_FALSE(FreeGlobalNil(v));
    tPuffer b;
    PaarAus(nullptr, 0, b);
    EXPECT_FALSE(PufferAnlegen(b, 0, 0));
    EXPECT_EQ(b.Groesse, 0);
}

// Room-book formulas: printed texts as Windows-1252 bytes, values as printed and exact, dropping
// of parts that print nothing, and the caller's buffer size.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Formel.h"

namespace formel_test {

using F = std::unique_ptr<tFormel>;

std::string Text(tFormel* f) {
    char puffer[256];
    std::memset(puffer, 'x', sizeof puffer);
    if (!f || !f->InPuffer(puffer, sizeof puffer)) return "<nichts>";
    return puffer;
}

tFormel* Z(float w) { return tFormel::_Zahl("%.2f", w); }

TEST(Formel, TextsAndValues) {
    struct Fall {
        const char* name;
        tFormel* formel;
        const char* text;
        float wert;
    };
    const Fall faelle[] = {
        {"sum keeps one zero", tFormel::Summe(Z(3.5f), Z(2.0f)), "3.5 + 2.0", 5.5f},
        {"product as printed", tFormel::Mal(Z(3.456f), Z(2)), "3.46\xD7" "2.0", 6.92f},
        {"square", tFormel::EvtlQuadratE("%.0f", 8, 4, 4.0005f, 0.001f), "4\xB2", 16},
        {"no square", tFormel::EvtlQuadratE("%.0f", 8, 4, 4.6f, 0.001f), "4\xD7" "5", 20},
        {"difference without minuend", tFormel::Differenz(nullptr, Z(2)), "-2.0", -2},
        {"bracketed subtrahend", tFormel::DifferenzMK(Z(9), tFormel::Summe(Z(2), Z(3))), "9.0 - (2.0 + 3.0)", 4},
        {"plus ten per cent", tFormel::PlusMinusProzent(Z(2), "%.2f", 1.1), "2.0 + 10%", 2.2f},
        {"minus five per cent", tFormel::PlusMinusProzent(Z(2), "%.2f", 0.954), "2.0 - 5%", 1.9f},
        {"zero factor vanishes", tFormel::Summe(tFormel::Mal(Z(2), Z(0)), Z(3)), "3.0", 3},
        {"zero term vanishes", tFormel::Summe(Z(4), Z(0.001f)), "4.0", 4},
        {"too complex", tFormel::FehlerInFormel("%.2f", 12.5f), "12.5 [Formel zu komplex]", 12.5f},
        {"mean", tFormel::Mittel(Z(2), Z(4)), "(2.0 + 4.0)/2", 3},
        {"quarter pi", tFormel::PiViertelMal(Z(2)), "pi/4\xD7" "2.0", 1.5707964f},
        {"one half", tFormel::EinHalbMal(Z(3)), "\xBD\xD7" "3.0", 1.5f},
        {"times bracket", tFormel::MalKlammer(Z(2), tFormel::Summe(Z(1), Z(3))), "2.0 \xD7 (1.0 + 3.0)", 8},
        {"integer zero prints", tFormel::Int(0), "0", 0},
    };
    for (const Fall& f : faelle) {
        F halter(f.formel);
        ASSERT_NE(f.formel, nullptr) << f.name;
        EXPECT_EQ(Text(f.formel), f.text) << f.name;
        EXPECT_NEAR(f.formel->Wert(), f.wert, 1e-5f) << f.name;
    }
    F mal(tFormel::Mal(Z(3.456f), Z(2)));
    EXPECT_NEAR(mal->ExakterWert(), 6.912f, 1e-5f);
    EXPECT_NEAR(mal->Wert(), 6.92f, 1e-5f);   // the mode is restored
    F halb(tFormel::PlusMinusProzent(Z(2), "%.2f", 1.0));
    EXPECT_NE(dynamic_cast<tFormelZahl*>(halb.get()), nullptr);   // a factor of exactly 1 adds nothing
}

TEST(Formel, NilOperands) {
    EXPECT_EQ(tFormel::Mal(Z(2), nullptr), nullptr);
    EXPECT_EQ(tFormel::Mal(nullptr, Z(2)), nullptr);
    EXPECT_EQ(tFormel::MalKlammer(nullptr, Z(2)), nullptr);
    EXPECT_EQ(tFormel::Summe(nullptr, nullptr), nullptr);
    EXPECT_EQ(tFormel::Minus(nullptr), nullptr);
    EXPECT_EQ(tFormel::Klammer(nullptr), nullptr);
    F a(Z(5));
    tFormel* roh = a.get();
    EXPECT_EQ(tFormel::Summe(a.release(), nullptr), roh);
    F k(tFormel::Klammer(roh));
    EXPECT_EQ(tFormel::Klammer(k.get()), k.get());   // already bracketed
    F leer(tFormel::Mal(Z(0), Z(2)));
    char puffer[16];
    EXPECT_FALSE(leer->InPuffer(puffer, sizeof puffer));
    EXPECT_STREQ(puffer, "");
}

TEST(Formel, BufferSizeIsKept) {
    F f(tFormel::Summe(Z(123.25f), Z(456.5f)));
    char puffer[12];
    std::memset(puffer, '#', sizeof puffer);
    EXPECT_TRUE(f->InPuffer(puffer, 6));
    EXPECT_STREQ(puffer, "123.2");   // cut to the size given, terminated within it
    for (size_t i = 6; i < sizeof puffer; ++i) EXPECT_EQ(puffer[i], '#') << i;
    EXPECT_FALSE(f->InPuffer(puffer, 0));
    EXPECT_EQ(puffer[0], '1');   // size 0: nothing written
}

}  // namespace formel_test

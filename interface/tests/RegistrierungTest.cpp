// Host registration: what the library keeps, the busy counter, the hooks without macros, the
// second-instance test and activation.
#include <cstring>

#include "MakroTabelle.h"
#include "Orvan.h"
#include "TestHost.h"

using Registrierung = HostTest;

TEST_F(Registrierung, KeepsCopiesOfTheHostTextsButTheProgramFolderByPointer) {
    char name[32], ordner[32];
    std::strcpy(name, "Orvan  +2025");
    std::strcpy(ordner, "C:\\Orvan\\");
    info_.ProgrammName = name;
    info_.ProgrammOrdner = ordner;
    info_.MakroOrdner = ordner_.c_str();
    info_.MakroIni = "Makros.ini";
    static kvConSlot tabelle[407] = {};
    const kvConSlot* t = tabelle;
    ASSERT_EQ(kvConRegisterCallbacks(&info_, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t), 1);
    std::strcpy(name, "overwritten");
    EXPECT_STREQ(Host().info.ProgrammName, "Orvan  +2025");
    EXPECT_NE(Host().info.ProgrammName, name);
    EXPECT_EQ(Host().info.ProgrammOrdner, ordner);
    EXPECT_EQ(MakroIniPfad(), Ordner() + "\\Makros.ini");

    // The root object answers the copy.
    COrvan* wurzel = COrvan::Erzeugen();
    VARIANT ergebnis;
    ::VariantInit(&ergebnis);
    DISPPARAMS keine{};
    ASSERT_EQ(wurzel->Invoke(DISPID_Orvan_ProgramName, IID_NULL, 0, DISPATCH_PROPERTYGET, &keine, &ergebnis, nullptr, nullptr), S_OK);
    EXPECT_STREQ(ergebnis.bstrVal, L"Orvan  +2025");
    ::VariantClear(&ergebnis);
    wurzel->Release();
}

TEST_F(Registrierung, ASecondRegistrationIsRefusedUntilTheLibraryFinished) {
    Registrieren();
    const kvConSlot* erste = Host().tabellen[kvConIdCallbacks];
    static kvConSlot andere[407] = {};
    const kvConSlot* t = andere;
    EXPECT_EQ(kvConRegisterCallbacks(&info_, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t), 0);
    EXPECT_EQ(Host().tabellen[kvConIdCallbacks], erste);
    kvConFinish();
    EXPECT_EQ(kvConRegisterCallbacks(&info_, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t, t), 1);
    kvConFinish();   // a second shut-down does nothing
    EXPECT_TRUE(Host().beendet);
}

TEST_F(Registrierung, BusyModeNestsAndAnEndWithoutBeginGoesBelowZero) {
    EXPECT_EQ(kvConBeginBusyMode(), 1);
    EXPECT_EQ(kvConBeginBusyMode(), 1);
    EXPECT_EQ(kvConEndBusyMode(), 1);
    EXPECT_EQ(kvConEndBusyMode(), 0);
    EXPECT_EQ(kvConEndBusyMode(), 0);   // -1 now
    kvConBeginBusyMode();
    EXPECT_EQ(Host().beschaeftigt, 0);
}

TEST_F(Registrierung, HooksAnswerZeroWithoutMacrosAndTheProgramRunsOnce) {
    Registrieren();
    MSG msg{};
    EXPECT_EQ(kvConOnIdle(0), 0);
    EXPECT_EQ(kvConPreTranslateMessage(&msg), 0);
    EXPECT_EQ(kvConOrvanInstanceIsRunning(), 0);
    kvConOrvanWmActivate(WA_ACTIVE, 0, nullptr);   // no modal macro: nothing happens
    EXPECT_TRUE(TestHost().meldungen.empty());
}

TEST_F(Registrierung, ActivationEndsAMacroWhoseModalDialogVanished) {
    Registrieren();
    UmgebungSetzen();
    COrvan* wurzel = COrvan::Erzeugen();
    ASSERT_TRUE(wurzel->Verbinden(nullptr, "", false, nullptr));
    HWND dialog = ::CreateWindowA("STATIC", "Dialog", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    ASSERT_EQ(BeginModalDialog(wurzel->Verbindung(), dialog), 1);
    EXPECT_FALSE(::IsWindowEnabled(haupt_));
    kvConOrvanWmActivate(WA_ACTIVE, 1, nullptr);   // minimized: nothing
    EXPECT_TRUE(wurzel->Verbunden());
    kvConOrvanWmActivate(WA_ACTIVE, 0, nullptr);   // the dialog is not visible
    EXPECT_FALSE(wurzel->Verbunden());
    EXPECT_TRUE(::IsWindowEnabled(haupt_));
    ASSERT_EQ(TestHost().meldungen.size(), 1u);
    EXPECT_EQ(TestHost().meldungen[0].substr(0, 20), "Fehlerhaftes Makro!|");
    ::DestroyWindow(dialog);
    wurzel->Release();
}

TEST_F(Registrierung, NestedModalDialogsNeedAsManyEnds) {
    Registrieren();
    UmgebungSetzen();
    COrvan* a = COrvan::Erzeugen();
    COrvan* b = COrvan::Erzeugen();
    a->Verbinden(nullptr, "", false, nullptr);
    b->Verbinden(nullptr, "", false, nullptr);
    HWND d1 = ::CreateWindowA("STATIC", "1", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    HWND d2 = ::CreateWindowA("STATIC", "2", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(BeginModalDialog(a->Verbindung(), d1), 1);
    EXPECT_EQ(BeginModalDialog(a->Verbindung(), d2), 1);
    EXPECT_EQ(BeginModalDialog(b->Verbindung(), d1), 0);
    EXPECT_EQ(EndModalDialog(a->Verbindung()), 1);
    EXPECT_FALSE(::IsWindowEnabled(haupt_));
    EXPECT_EQ(EndModalDialog(a->Verbindung()), 1);
    EXPECT_TRUE(::IsWindowEnabled(haupt_));
    EXPECT_EQ(ModalMacroIndex(), -1);
    ::DestroyWindow(d1);
    ::DestroyWindow(d2);
    a->Release();
    b->Release();
}

namespace {
COrvan* gSichTrennend = nullptr;
int32_t TrenntSich(int32_t) {
    gSichTrennend->Trennen();
    return 2;
}
int32_t WillMehr(int32_t) { return 4; }
}  // namespace

TEST_F(Registrierung, IdleTurnsOrTheAnswersAndSurviveAMacroThatDisconnectsInItsHook) {
    Registrieren();
    UmgebungSetzen();
    gSichTrennend = COrvan::Erzeugen();
    COrvan* andere = COrvan::Erzeugen();
    ASSERT_TRUE(gSichTrennend->Verbinden(nullptr, "", false, nullptr));
    ASSERT_TRUE(andere->Verbinden(nullptr, "", false, nullptr));
    SetMacroIdleCallbacks(gSichTrennend->Verbindung(), TrenntSich, nullptr);
    SetMacroIdleCallbacks(andere->Verbindung(), WillMehr, nullptr);
    EXPECT_EQ(kvConOnIdle(0), 2 | 4);
    EXPECT_EQ(kvConOnIdle(0), 4);   // the disconnected macro's hook is gone
    gSichTrennend->Release();
    andere->Release();
}

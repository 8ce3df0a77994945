// Notifications reaching a registered in-process macro, and the change-notification table.
#include <vector>

#include "MakroHost.h"
#include "MakroTabelle.h"
#include "Orvan.h"
#include "TestHost.h"

namespace {

std::string gModulname;   // each test loads a copy of its own, so its initialisation runs anew

template <class Fn> Fn Funktion(const char* name) {
    HMODULE m = ::GetModuleHandleA(gModulname.c_str());
    return m ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(m, name))) : nullptr;
}

// The events the test macro saw since the last look: (dispid, value of the last argument).
std::vector<std::pair<int32_t, int32_t>> Ereignisse() {
    std::vector<std::pair<int32_t, int32_t>> e;
    const int32_t n = Funktion<int32_t (*)()>("TestMakroEreignisAnzahl")();
    for (int32_t i = 0; i < n; ++i)
        e.push_back({Funktion<int32_t (*)(int32_t)>("TestMakroEreignis")(i), Funktion<int32_t (*)(int32_t)>("TestMakroWert")(i)});
    Funktion<void (*)()>("TestMakroEreignisseLeeren")();
    return e;
}

using Liste = std::vector<std::pair<int32_t, int32_t>>;

}  // namespace

// A macro library named in the ini file, connected while the environment is set.
class Benachrichtigungen : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        gModulname = std::string("Ereignis_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".dll";
        Kopieren("ovConnTestMakro.dll", gModulname);
        IniAbschnittAnhaengen("In-Process Macros", {gModulname});
        Registrieren();
        UmgebungSetzen();
        ASSERT_TRUE(MacroIsConnected(0));
        Ereignisse();
    }
};

TEST_F(Benachrichtigungen, EveryNotificationExportFiresItsEvent) {
    ASSERT_TRUE(MacroIsConnected(0));
    kvConNotifyStoryChanged();
    kvConNotifyInputModeChanged(12);
    kvConNotifyModeChanged(2, 3);
    kvConNotifySelectionChanged(5);
    kvConNotifyUndoRedoDone(1);
    kvConExtViewsVisibilityChanged(6);
    uint8_t einstellungen[131] = {};
    einstellungen[36] = 3;
    einstellungen[37] = 75;
    kvConNotifyNewProject(einstellungen);
    kvConNotifyProjectSettingsChanged(einstellungen);
    EXPECT_EQ(Ereignisse(), (Liste{{EV_StoryChanged, 0}, {EV_InputModeChanged, 12}, {EV_GlobalModeChanged, 3},
                                   {EV_SelectionChanged, 5}, {EV_UndoRedoDon, -1},
                                   {EV_ExternalViewsVisibilityChanged, 6}, {EV_NewCurrentProject, 0},
                                   {EV_ProjectChange, 0}}));
}

TEST_F(Benachrichtigungen, AOneClickAnswerGoesOnlyToAPendingRequest) {
    kvConGotOneClick(1.0f, 2.0f, 1);
    EXPECT_TRUE(Ereignisse().empty());
    EinKlickAnfordern(0, 9);
    kvConGotOneClick(1.0f, 2.0f, 1);
    kvConGotOneClick(1.0f, 2.0f, 1);   // answered already
    EXPECT_EQ(Ereignisse(), (Liste{{EV_GotOneClick, 9}}));
}

TEST_F(Benachrichtigungen, ClosingTheProjectKeepsMacrosOfTheEnvironmentAndResetsUndoFlags) {
    MacroEntry(0)->undo2D = 3;
    kvConNotifyCloseProject();
    EXPECT_EQ(MacroEntry(0)->undo2D, 0);
    EXPECT_EQ(Ereignisse(), (Liste{{EV_ProjectClosed, 0}}));   // no ProgramExit: it stays
}

TEST_F(Benachrichtigungen, TypeEventsReachOnlyTheTypeMasks) {
    TestHost().arten[500] = 25;
    EXPECT_EQ(Funktion<int32_t (*)(int32_t, int32_t, int32_t)>("TestMakroTypMaske")(25, 0x10000, 0), 0x10000);
    ASSERT_FALSE(TestHost().typMasken.empty());
    EXPECT_EQ(TestHost().typMasken.back(), (std::pair<int32_t, int32_t>{25, 0x10000}));
    kvConNotifyHandleChanged(500, 0x10000);
    kvConNotifyHandleChanged(500, 0x20000);   // not in the mask
    EXPECT_EQ(Ereignisse(), (Liste{{EV_ChangeNotify, 0x10000}}));
}

TEST_F(Benachrichtigungen, ASubscriberGetsItsBitsBeforeTheWrapperLetsGoOfADestroyedElement) {
    TestHost().arten[700] = 3;
    // A macro subscribes through the element's automation object, which exists by then.
    COrvanObject* w = CreateWrapperForElement(700);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(WrapperDesElements(700), w);
    const int32_t index = subscribeChange(0, 700, OV_CHANGE_Moved);
    ASSERT_GE(index, 0);
    EXPECT_EQ(index, w->Tabellenindex());
    EXPECT_EQ(TestHost().beobachtet[700], 1);
    kvConNotifyHandleChanged(700, OV_CHANGE_Moved | OV_CHANGE_Destroyed);
    EXPECT_EQ(Ereignisse(), (Liste{{EV_ChangeNotify, OV_CHANGE_Moved}}));
    EXPECT_EQ(TestHost().wrapper[700], 0);   // the element forgot its wrapper
    EXPECT_EQ(WrapperDesElements(700), nullptr);
    // The entry was freed and is taken again by the next subscription.
    EXPECT_EQ(subscribeChange(0, 701, OV_CHANGE_Moved), index);
}

TEST_F(Benachrichtigungen, RemovingTheLastSubscriptionFreesTheEntry) {
    CreateWrapperForElement(800);
    const int32_t a = subscribeChange(0, 800, OV_CHANGE_Moved);
    ASSERT_GE(a, 0);
    // The wrapper watches for itself as well; removing the macro leaves the entry.
    EXPECT_EQ(subscribeChange(0, 800, 0), a);
    EXPECT_EQ(subscribeChange(-1, 800, 0), -1);
    EXPECT_EQ(TestHost().beobachtet[800], 0);
    EXPECT_EQ(subscribeChange(0, 0, 1), -1);
    EXPECT_EQ(subscribeChange(0, -1, 1), -1);
    EXPECT_EQ(subscribeChange(0, 801, 0), -1);   // nothing to remove, nothing made
}

TEST_F(Benachrichtigungen, ObjectEventsOfAWatchedTypeSubscribeTheMacro) {
    TestHost().arten[900] = 4;
    Funktion<int32_t (*)(int32_t, int32_t, int32_t)>("TestMakroTypMaske")(4, OV_CHANGE_Moved, 0);
    kvConNotifyHandleChanged(900, OV_CHANGE_Moved);
    kvConNotifyHandleChanged(900, OV_CHANGE_TextureChanged);   // not wanted
    EXPECT_EQ(Ereignisse(), (Liste{{EV_ChangeNotify, OV_CHANGE_Moved}}));
}

TEST_F(Benachrichtigungen, AfterTheShutDownHandleChangesDoNothing) {
    kvConFinish();
    EXPECT_EQ(kvConNotifyHandleChanged(500, 0xFFFF), 0);
    EXPECT_TRUE(TestHost().beobachtet.empty());
}

TEST_F(Benachrichtigungen, InsertedObjectsAskOnlyMacrosWatchingInsertionsOfObjects) {
    float lage[16] = {};
    lage[0] = 1.0f;
    EXPECT_EQ(kvConDesignObjNotificationInserted(1000, 0, 0, lage), 0);
    EXPECT_TRUE(Ereignisse().empty());   // the macro does not watch type 25
    Funktion<int32_t (*)(int32_t, int32_t, int32_t)>("TestMakroTypMaske")(25, OV_CHANGE_Inserted, 0);
    EXPECT_EQ(kvConDesignObjNotificationInserted(1000, 0, 0, lage), 0);   // nobody changed it
    EXPECT_EQ(lage[0], 1.0f);
    EXPECT_EQ(Ereignisse(), (Liste{{EV_Object3DInserted, 1000}}));        // last argument: the flag
}

namespace {

// An object that only counts its references.
TEST_F(Benachrichtigungen, LoadsAndSavesAskTheMacrosForTheirChunks) {
    ASSERT_TRUE(MacroIsConnected(0));
    kvConLoadStart("Z:\\tmp\\Haus.ovpu", 0, 1, nullptr, 0, nullptr);
    kvConLoadBuilding(0, 0, nullptr, nullptr);
    kvConLoadBuilding(0, -1, nullptr, nullptr);
    kvConLoadStop(1);
    EXPECT_EQ(Ereignisse(), (Liste{{EV_LoadStart, 0}, {EV_LoadBuilding, 0}, {EV_LoadBuilding, -1},
                                   {EV_LoadComplete, VARIANT_TRUE}}));
    // The macro announces two chunks: the save expects them and refuses a third.
    int32_t anzahl = -1;
    kvConSaveStart("Z:\\tmp\\Haus.ovpu", 0, 1, nullptr, &anzahl);
    EXPECT_EQ(anzahl, 2);
    static int32_t geschrieben = 0;
    geschrieben = 0;
    kvConSaveBuilding(0, -1, [](uint32_t, int32_t, const void*) -> int32_t { return ++geschrieben; });
    const uint8_t daten[3] = {1, 2, 3};
    EXPECT_EQ(WriteMacroChunk(0x10000001, 3, daten), 1);
    EXPECT_EQ(WriteMacroChunk(0x10000002, 3, daten), 2);
    EXPECT_EQ(WriteMacroChunk(0x10000003, 3, daten), 0);
    EXPECT_EQ(geschrieben, 2);
    kvConSaveStop();
    EXPECT_EQ(Ereignisse(), (Liste{{EV_SaveStart, 2000}, {EV_SaveBuilding, 0}}));
}

struct Gezaehlt : IDispatch {
    LONG referenzen = 1;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++referenzen); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--referenzen); }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
};

}  // namespace

TEST(EreignisArgumenteTest, ArgumentsGoLastFirstWithTheirTypesAndAnObjectIsHeldWhileTheyLive) {
    Gezaehlt objekt;
    VARIANT_BOOL abbrechen = VARIANT_FALSE;
    VARIANT variante;
    ::VariantInit(&variante);
    {
        EreignisArgumente args;
        args.I4(7).R4(1.5f).I2(-3).Dispatch(&objekt).BoolRef(&abbrechen).VariantRef(&variante);
        EXPECT_EQ(objekt.referenzen, 2);
        const DISPPARAMS p = args.Parameter();
        ASSERT_EQ(p.cArgs, 6u);
        EXPECT_EQ(p.cNamedArgs, 0u);
        EXPECT_EQ(p.rgvarg[0].vt, VT_BYREF | VT_VARIANT);
        EXPECT_EQ(p.rgvarg[0].pvarVal, &variante);
        EXPECT_EQ(p.rgvarg[1].vt, VT_BYREF | VT_BOOL);
        EXPECT_EQ(p.rgvarg[1].pboolVal, &abbrechen);
        EXPECT_EQ(p.rgvarg[2].vt, VT_DISPATCH);
        EXPECT_EQ(p.rgvarg[2].pdispVal, &objekt);
        EXPECT_EQ(p.rgvarg[3].vt, VT_I2);
        EXPECT_EQ(p.rgvarg[3].iVal, -3);
        EXPECT_EQ(p.rgvarg[4].vt, VT_R4);
        EXPECT_EQ(p.rgvarg[4].fltVal, 1.5f);
        EXPECT_EQ(p.rgvarg[5].vt, VT_I4);
        EXPECT_EQ(p.rgvarg[5].lVal, 7);
    }
    EXPECT_EQ(objekt.referenzen, 1);
    EXPECT_EQ(abbrechen, VARIANT_FALSE) << "references to the caller's variables are not cleared";
}

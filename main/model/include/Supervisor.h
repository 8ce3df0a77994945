// The supervisor of one outside worker: a component that follows what the program does
// (projects, views, walking, redraws, undo steps, ray-light actions) and may veto some steps.
// At most one supervisor is installed; every event procedure is harmless without one.
#pragma once
#include <cstdint>

#include "BPObjekt.h"

class tSupervisor;
class tUndoObjekt;

class tWorkerInterface : public TBPObject {
public:
    tSupervisor* derSupervisor = nullptr;

    virtual void Connect(tSupervisor* s);
    virtual void Disconnect();
    virtual bool Start();
    virtual void AMKorrigieren(int32_t a, int32_t b);
    virtual void ManagerInitialisiert(void* rahmen);
    virtual void WerdeManagerFreigeben(void* rahmen);
    virtual bool ProjektWurdeGeschlossen(void* ansicht);
    virtual void WerdeProjektLaden(const char* dateiname);
    virtual void NeuesProjekt(int32_t a, int32_t b);
    virtual void ProjektGeschlossen();
    virtual void RaytracenVorNachbereiten(void* manager, bool vorher);
    virtual void ModusWechseln(int32_t a, int32_t b);
    virtual void UNDODefiniereUndoSchritt(tUndoObjekt* u);
    virtual void UNDOUndoSchrittBeenden(tUndoObjekt* u, bool ok);
    virtual void UNDOUndoRedo(int32_t a, bool b);
    virtual void ProjektInvalidieren(int32_t a, int32_t b);
    virtual void Walkmodus(void* manager, int32_t a, int32_t b, int32_t c) = 0;
    virtual void StartStopWalking(void* manager, bool a) = 0;
    virtual bool NaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual void Redraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual bool KNOPFAllesZeigen(void* manager);
    virtual bool ZoomIt(void* manager, const void* punkt, float faktor);
    virtual void SetzeSonneMond(void* manager, const void* sonneMond);
    virtual void SichtbarkeitWechselt(int32_t a, int32_t b);
    virtual void WMRayLight(void* manager, int32_t a, int32_t b);
    virtual void RayLightOptionen(int32_t a, int32_t b, int32_t c);
};

class tSupervisor : public TBPObject {
public:
    // A new tSupervisorImpl for the worker; throws tStillerAbbruch for nil.
    static tSupervisor* MakeIt(tWorkerInterface* worker);

    virtual bool Start() = 0;
    virtual bool Stop() = 0;
    virtual void AMKorrigieren(int32_t a, int32_t b) = 0;
    virtual void ManagerInitialisiert(void* rahmen) = 0;
    virtual void WerdeManagerFreigeben(void* rahmen) = 0;
    virtual bool ProjektWurdeGeschlossen(void* ansicht) = 0;
    virtual void WerdeProjektLaden(const char* dateiname) = 0;
    virtual void NeuesProjekt(int32_t a, int32_t b) = 0;
    virtual void ProjektGeschlossen() = 0;
    virtual void RaytracenVorNachbereiten(void* manager, bool vorher) = 0;
    virtual void ModusWechseln(int32_t a, int32_t b) = 0;
    virtual void UNDODefiniereUndoSchritt(tUndoObjekt* u) = 0;
    virtual void UNDOUndoSchrittBeenden(tUndoObjekt* u, bool ok) = 0;
    virtual void UNDOUndoRedo(int32_t a, bool b) = 0;
    virtual void ProjektInvalidieren(int32_t a, int32_t b) = 0;
    virtual void Walkmodus(void* manager, int32_t a, int32_t b, int32_t c) = 0;
    virtual void StartStopWalking(void* manager, bool a) = 0;
    virtual bool NaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual void Redraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d) = 0;
    virtual bool KNOPFAllesZeigen(void* manager) = 0;
    virtual bool ZoomIt(void* manager, const void* punkt, float faktor) = 0;
    virtual void SetzeSonneMond(void* manager, const void* sonneMond) = 0;
    virtual void SichtbarkeitWechselt(int32_t a, int32_t b) = 0;
    virtual void WMRayLight(void* manager, int32_t a, int32_t b) = 0;
    virtual void RayLightOptionen(int32_t a, int32_t b, int32_t c) = 0;
};

class tSupervisorImpl : public tSupervisor {
public:
    explicit tSupervisorImpl(tWorkerInterface* worker);
    ~tSupervisorImpl() override;
    tWorkerInterface* derWorker = nullptr;   // not owned

    bool Start() override;
    bool Stop() override;
    void AMKorrigieren(int32_t a, int32_t b) override;
    void ManagerInitialisiert(void* rahmen) override;
    void WerdeManagerFreigeben(void* rahmen) override;
    bool ProjektWurdeGeschlossen(void* ansicht) override;
    void WerdeProjektLaden(const char* dateiname) override;
    void NeuesProjekt(int32_t a, int32_t b) override;
    void ProjektGeschlossen() override;
    void RaytracenVorNachbereiten(void* manager, bool vorher) override;
    void ModusWechseln(int32_t a, int32_t b) override;
    void UNDODefiniereUndoSchritt(tUndoObjekt* u) override;
    void UNDOUndoSchrittBeenden(tUndoObjekt* u, bool ok) override;
    void UNDOUndoRedo(int32_t a, bool b) override;
    void ProjektInvalidieren(int32_t a, int32_t b) override;
    void Walkmodus(void* manager, int32_t a, int32_t b, int32_t c) override;
    void StartStopWalking(void* manager, bool a) override;
    bool NaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d) override;
    void Redraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d) override;
    bool KNOPFAllesZeigen(void* manager) override;
    bool ZoomIt(void* manager, const void* punkt, float faktor) override;
    void SetzeSonneMond(void* manager, const void* sonneMond) override;
    void SichtbarkeitWechselt(int32_t a, int32_t b) override;
    void WMRayLight(void* manager, int32_t a, int32_t b) override;
    void RayLightOptionen(int32_t a, int32_t b, int32_t c) override;
};

bool SupervisorSetzen(tSupervisor* s);
void SupervisorFreigeben(tSupervisor*& s);
bool SupervisorAktiv();
tSupervisor* InstallierterSupervisor();

void SupervisorWalkmodus(void* manager, int32_t a, int32_t b, int32_t c);
void SupervisorStartStopWalking(void* manager, bool a);
bool SupervisorNaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d);
void SupervisorRedraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d);
bool SupervisorKNOPFAllesZeigen(void* manager);
bool SupervisorZoomIt(void* manager, const void* punkt, float faktor);
void SupervisorSetzeSonneMond(void* manager, const void* sonneMond);
void SupervisorWMRayLight(void* manager, int32_t a, int32_t b);
void SupervisorRayLightOptionen(int32_t a, int32_t b, int32_t c);
void SupervisorAMKorrigieren(int32_t a, int32_t b);
void SupervisorManagerInitialisiert(void* rahmen);
void SupervisorWerdeManagerFreigeben(void* rahmen);
bool SupervisorProjektWurdeGeschlossen(void* ansicht);
void SupervisorModusWechseln(int32_t a, int32_t b);
void SupervisorNeuesProjekt(int32_t a, int32_t b);
void SupervisorWerdeProjektLaden(const char* dateiname);
void SupervisorProjektGeschlossen();
void SupervisorRaytracenVorNachbereiten(void* manager, bool vorher);
void SupervisorUndoschrittDefinieren(tUndoObjekt* u);
void SupervisorUndoschrittBeenden(tUndoObjekt* u, bool ok);
void SupervisorUndoRedo(int32_t a, bool b);
void SupervisorProjektInvalidieren(int32_t a, int32_t b);
void SupervisorSichtbarkeitWechselt(int32_t a, int32_t b);

// The supervisor, its forwarding implementation and the event procedures.
#include "Supervisor.h"

#include "Speicherabbild.h"

void tWorkerInterface::Connect(tSupervisor* s) { derSupervisor = s; }
void tWorkerInterface::Disconnect() { derSupervisor = nullptr; }
bool tWorkerInterface::Start() { return true; }
void tWorkerInterface::AMKorrigieren(int32_t, int32_t) {}
void tWorkerInterface::ManagerInitialisiert(void*) {}
void tWorkerInterface::WerdeManagerFreigeben(void*) {}
bool tWorkerInterface::ProjektWurdeGeschlossen(void*) { return false; }
void tWorkerInterface::WerdeProjektLaden(const char*) {}
void tWorkerInterface::NeuesProjekt(int32_t, int32_t) {}
void tWorkerInterface::ProjektGeschlossen() {}
void tWorkerInterface::RaytracenVorNachbereiten(void*, bool) {}
void tWorkerInterface::ModusWechseln(int32_t, int32_t) {}
void tWorkerInterface::UNDODefiniereUndoSchritt(tUndoObjekt*) {}
void tWorkerInterface::UNDOUndoSchrittBeenden(tUndoObjekt*, bool) {}
void tWorkerInterface::UNDOUndoRedo(int32_t, bool) {}
void tWorkerInterface::ProjektInvalidieren(int32_t, int32_t) {}
bool tWorkerInterface::KNOPFAllesZeigen(void*) { return true; }
bool tWorkerInterface::ZoomIt(void*, const void*, float) { return true; }
void tWorkerInterface::SetzeSonneMond(void*, const void*) {}
void tWorkerInterface::SichtbarkeitWechselt(int32_t, int32_t) {}
void tWorkerInterface::WMRayLight(void*, int32_t, int32_t) {}
void tWorkerInterface::RayLightOptionen(int32_t, int32_t, int32_t) {}

tSupervisor* tSupervisor::MakeIt(tWorkerInterface* worker) { return new tSupervisorImpl(worker); }

tSupervisorImpl::tSupervisorImpl(tWorkerInterface* worker) : derWorker(worker) {
    if (!worker) throw tStillerAbbruch{};
    worker->Connect(this);
}

tSupervisorImpl::~tSupervisorImpl() {
    if (derWorker) derWorker->Disconnect();
}

bool tSupervisorImpl::Stop() { return true; }
bool tSupervisorImpl::Start() { return derWorker->Start(); }
void tSupervisorImpl::AMKorrigieren(int32_t a, int32_t b) { derWorker->AMKorrigieren(a, b); }
void tSupervisorImpl::ManagerInitialisiert(void* rahmen) { derWorker->ManagerInitialisiert(rahmen); }
void tSupervisorImpl::WerdeManagerFreigeben(void* rahmen) { derWorker->WerdeManagerFreigeben(rahmen); }
bool tSupervisorImpl::ProjektWurdeGeschlossen(void* ansicht) { return derWorker->ProjektWurdeGeschlossen(ansicht); }
void tSupervisorImpl::WerdeProjektLaden(const char* dateiname) { derWorker->WerdeProjektLaden(dateiname); }
void tSupervisorImpl::NeuesProjekt(int32_t a, int32_t b) { derWorker->NeuesProjekt(a, b); }
void tSupervisorImpl::ProjektGeschlossen() { derWorker->ProjektGeschlossen(); }
void tSupervisorImpl::RaytracenVorNachbereiten(void* manager, bool vorher) { derWorker->RaytracenVorNachbereiten(manager, vorher); }
void tSupervisorImpl::ModusWechseln(int32_t a, int32_t b) { derWorker->ModusWechseln(a, b); }
void tSupervisorImpl::UNDODefiniereUndoSchritt(tUndoObjekt* u) { derWorker->UNDODefiniereUndoSchritt(u); }
void tSupervisorImpl::UNDOUndoSchrittBeenden(tUndoObjekt* u, bool ok) { derWorker->UNDOUndoSchrittBeenden(u, ok); }
void tSupervisorImpl::UNDOUndoRedo(int32_t a, bool b) { derWorker->UNDOUndoRedo(a, b); }
void tSupervisorImpl::ProjektInvalidieren(int32_t a, int32_t b) { derWorker->ProjektInvalidieren(a, b); }
void tSupervisorImpl::Walkmodus(void* manager, int32_t a, int32_t b, int32_t c) { derWorker->Walkmodus(manager, a, b, c); }
void tSupervisorImpl::StartStopWalking(void* manager, bool a) { derWorker->StartStopWalking(manager, a); }
bool tSupervisorImpl::NaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d) { return derWorker->NaechsterSchritt(manager, punkt, a, b, c, d); }
void tSupervisorImpl::Redraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d) { derWorker->Redraw(manager, a, b, c, d); }
bool tSupervisorImpl::KNOPFAllesZeigen(void* manager) { return derWorker->KNOPFAllesZeigen(manager); }
bool tSupervisorImpl::ZoomIt(void* manager, const void* punkt, float faktor) { return derWorker->ZoomIt(manager, punkt, faktor); }
void tSupervisorImpl::SetzeSonneMond(void* manager, const void* sonneMond) { derWorker->SetzeSonneMond(manager, sonneMond); }
void tSupervisorImpl::SichtbarkeitWechselt(int32_t a, int32_t b) { derWorker->SichtbarkeitWechselt(a, b); }
void tSupervisorImpl::WMRayLight(void* manager, int32_t a, int32_t b) { derWorker->WMRayLight(manager, a, b); }
void tSupervisorImpl::RayLightOptionen(int32_t a, int32_t b, int32_t c) { derWorker->RayLightOptionen(a, b, c); }

namespace {
tSupervisor* gSupervisor = nullptr;
}

bool SupervisorSetzen(tSupervisor* s) {
    // Installing the installed one again must not free it on the way.
    if (s != gSupervisor) SupervisorFreigeben(gSupervisor);
    gSupervisor = s;
    return s && s->Start();
}

void SupervisorFreigeben(tSupervisor*& s) {
    if (!s) return;
    tSupervisor* alt = s;
    alt->Stop();
    if (alt == gSupervisor) gSupervisor = nullptr;
    s = nullptr;
    delete alt;
}

bool SupervisorAktiv() { return gSupervisor != nullptr; }
tSupervisor* InstallierterSupervisor() { return gSupervisor; }

void SupervisorWalkmodus(void* manager, int32_t a, int32_t b, int32_t c) {
    if (gSupervisor) gSupervisor->Walkmodus(manager, a, b, c);
}
void SupervisorStartStopWalking(void* manager, bool a) {
    if (gSupervisor) gSupervisor->StartStopWalking(manager, a);
}
bool SupervisorNaechsterSchritt(void* manager, const void* punkt, int32_t a, int32_t b, int32_t c, int32_t d) {
    return gSupervisor ? gSupervisor->NaechsterSchritt(manager, punkt, a, b, c, d) : true;
}
void SupervisorRedraw(void* manager, int32_t a, int32_t b, int32_t c, int32_t d) {
    if (gSupervisor) gSupervisor->Redraw(manager, a, b, c, d);
}
bool SupervisorKNOPFAllesZeigen(void* manager) {
    return gSupervisor ? gSupervisor->KNOPFAllesZeigen(manager) : true;
}
bool SupervisorZoomIt(void* manager, const void* punkt, float faktor) {
    return gSupervisor ? gSupervisor->ZoomIt(manager, punkt, faktor) : true;
}
void SupervisorSetzeSonneMond(void* manager, const void* sonneMond) {
    if (gSupervisor) gSupervisor->SetzeSonneMond(manager, sonneMond);
}
void SupervisorWMRayLight(void* manager, int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->WMRayLight(manager, a, b);
}
void SupervisorRayLightOptionen(int32_t a, int32_t b, int32_t c) {
    if (gSupervisor) gSupervisor->RayLightOptionen(a, b, c);
}
void SupervisorAMKorrigieren(int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->AMKorrigieren(a, b);
}
void SupervisorManagerInitialisiert(void* rahmen) {
    if (gSupervisor) gSupervisor->ManagerInitialisiert(rahmen);
}
void SupervisorWerdeManagerFreigeben(void* rahmen) {
    if (gSupervisor) gSupervisor->WerdeManagerFreigeben(rahmen);
}
bool SupervisorProjektWurdeGeschlossen(void* ansicht) {
    return gSupervisor ? gSupervisor->ProjektWurdeGeschlossen(ansicht) : false;
}
void SupervisorModusWechseln(int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->ModusWechseln(a, b);
}
void SupervisorNeuesProjekt(int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->NeuesProjekt(a, b);
}
void SupervisorWerdeProjektLaden(const char* dateiname) {
    if (gSupervisor) gSupervisor->WerdeProjektLaden(dateiname);
}
void SupervisorProjektGeschlossen() {
    if (gSupervisor) gSupervisor->ProjektGeschlossen();
}
void SupervisorRaytracenVorNachbereiten(void* manager, bool vorher) {
    if (gSupervisor) gSupervisor->RaytracenVorNachbereiten(manager, vorher);
}
void SupervisorUndoschrittDefinieren(tUndoObjekt* u) {
    if (gSupervisor) gSupervisor->UNDODefiniereUndoSchritt(u);
}
void SupervisorUndoschrittBeenden(tUndoObjekt* u, bool ok) {
    if (gSupervisor) gSupervisor->UNDOUndoSchrittBeenden(u, ok);
}
void SupervisorUndoRedo(int32_t a, bool b) {
    if (gSupervisor) gSupervisor->UNDOUndoRedo(a, b);
}
void SupervisorProjektInvalidieren(int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->ProjektInvalidieren(a, b);
}
void SupervisorSichtbarkeitWechselt(int32_t a, int32_t b) {
    if (gSupervisor) gSupervisor->SichtbarkeitWechselt(a, b);
}

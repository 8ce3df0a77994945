// Members of the flat window interface that read or change the held window. The object holds no
// window until the window model is part of the library, so each answers its fixed failure value,
// as it does for an object whose window could not be created.
#include "FeApi.h"

long CFeApi::GetAnzahlFluegel() { return -1; }
int CFeApi::IsTuer() { return 0; }
int CFeApi::GetFensterBezeichnung(Text256&) { return 0; }
double CFeApi::GetFensterBreite() { return 0.0; }
double CFeApi::GetFensterHoehe() { return 0.0; }
double CFeApi::GetRahmenBezugsPunktX() { return 0.0; }
int CFeApi::IsBruestungVorgegeben() { return 0; }
double CFeApi::GetBruestungsHoehe() { return 0.0; }
long CFeApi::GetAnzahlZusatzMasze() { return 0; }
long CFeApi::GetAnzahlZusatzObjekte() { return -1; }
long CFeApi::GetAnzahlBeschlaege() { return -1; }

double CFeApi::GetRahmenBreite() { return 0.0; }
double CFeApi::GetRahmenDicke() { return 0.0; }
int CFeApi::IsUmfassZarge() { return 0; }
double CFeApi::GetUmfassDicke(int) { return 0.0; }
int CFeApi::MitFaschen() { return 0; }
double CFeApi::GetFaschenDicke() { return 0.0; }
long CFeApi::GetAnzahlRahmenBauteile(long, int) { return 0; }
long CFeApi::GetAnzahlRahmenBauteilSegmente(long, long) { return 0; }
double CFeApi::GetRahmenBauteilDicke(long, long) { return 0.0; }
int CFeApi::GetRahmenBauteilUmriss(long, long, long, long&, double*, double*, double&, double&, double&) { return 0; }

int CFeApi::GetFluegelName(long, Text256&) { return 0; }
int CFeApi::GetFluegelOeffParams(long, eFeApiOeffSeiten&, eFeApiGangArten&, eFeApiAnschlagSeiten&) { return 0; }
int CFeApi::GetFluegelAnschlag(long, int&, int&, int&) { return 0; }
int CFeApi::GetFluegelAussenAbmess(long, double&, double&) { return 0; }
double CFeApi::GetFluegelRahmenBreite(long) { return 0.0; }
double CFeApi::GetFluegelRahmenDicke(long) { return 0.0; }
double CFeApi::GetFluegelUeberschlag(long) { return 0.0; }
double CFeApi::GetFluegelZVersatz(long, int) { return 0.0; }
int CFeApi::GetFluegelInnenPolygon(long, double, CFeApiPolygon&) { return 0; }
long CFeApi::GetAnzahlFluegelOeffnugen(long) { return -1; }
long CFeApi::GetAnzahlBeschlaege(long) { return -1; }
long CFeApi::GetAnzahlSprossen(long) { return -1; }
double CFeApi::GetSprossenBreite(long, long) { return 0.0; }
double CFeApi::GetSprossenDicke(long, long) { return 0.0; }
long CFeApi::GetFluegelAnzahlBauteile(long, long) { return 0; }
long CFeApi::GetFluegelAnzahlBauteilSegmente(long, long, long) { return 0; }
double CFeApi::GetFluegelBauteilDicke(long, long, long) { return 0.0; }
int CFeApi::GetFluegelBauteilUmriss(long, long, long, long, long&, double*, double*, double&, double&, double&) {
    return 0;
}

CFeApi::eFeApiFuellArten CFeApi::GetFluegelFuellungArt(long) { return FUELL_GLAS; }
double CFeApi::GetFluegelFuellungDicke(long) { return 0.0; }
double CFeApi::GetFluegelFuellungDrehWinkel(long) { return 0.0; }
int CFeApi::GetFluegelFuellungObjekt(long, Text256&) { return 0; }
int CFeApi::GetFluegelFuellungObjektParams(long, int&, int&) { return 0; }
long CFeApi::GetFluegelFuellungAnzahlBauteile(long) { return 0; }
int CFeApi::GetFluegelFuellungBauteilUmrisse(long, CFeApiUmriss*) { return 0; }

int CFeApi::GetFluegelOeffnungUmriss(long, long, CFeApiPolygon&) { return 0; }
long CFeApi::GetFluegelOeffnungAnzahlBauteile(long, long, long) { return 0; }
long CFeApi::GetFluegelOeffnungAnzahlBauteilSegmente(long, long, long, long) { return 0; }
double CFeApi::GetFluegelOeffnungBauteilDicke(long, long, long, long) { return 0.0; }
int CFeApi::GetFluegelOeffnungBauteilUmriss(long, long, long, long, long, long&, double*, double*, double&, double&,
                                            double&) {
    return 0;
}
CFeApi::eFeApiFuellArten CFeApi::GetFluegelOeffnungFuellungArt(long, long) { return FUELL_NICHTS; }
double CFeApi::GetFluegelOeffnungFuellungDicke(long, long) { return 0.0; }
double CFeApi::GetFluegelOeffnungFuellungDrehWinkel(long, long) { return 0.0; }
long CFeApi::GetFluegelOeffnungFuellungAnzahlBauteile(long, long) { return 0; }
int CFeApi::GetFluegelOeffnungFuellungBauteilUmrisse(long, long, CFeApiUmriss*) { return 0; }

long CFeApi::GetBeschlagTyp(long, long) { return 0; }
int CFeApi::GetBeschlagObjekt(long, long, Text256&) { return 0; }
unsigned int CFeApi::GetBeschlagObjektAusrichtung(long, long) { return 8; }
int CFeApi::GetBeschlagPlatzierung(long, long, eFeApiObjektPlatzierung&, int&) { return 0; }
double CFeApi::GetBeschlagDrehung(long, long) { return 0.0; }
int CFeApi::GetBeschlagPosition(long, long, double&, double&) { return 0; }

int CFeApi::GetZusatzObjektDatei(long, Text256&) { return 0; }
unsigned int CFeApi::GetZusatzObjektAusrichtung(long) { return 8; }
int CFeApi::GetZusatzObjektPlatzierung(long, eFeApiObjektPlatzierung&, int&) { return 0; }
int CFeApi::GetZusatzObjektDrehung(long, double&, double&, double&) { return 0; }
int CFeApi::GetZusatzObjektPosition(long, double&, double&, double&) { return 0; }
int CFeApi::GetZusatzObjektSkalierung(long, void*) { return 0; }

int CFeApi::GetZMaszName(long, Text256&) { return 0; }
double CFeApi::GetZMaszLaenge(long) { return 0.0; }
int CFeApi::GetZMaszFixed(long, long*) { return 0; }
double CFeApi::GetZMaszFixedLength(long, long) { return 0.0; }
long CFeApi::GetZMaszFixedLengthIndex(long, double) { return 0; }
int CFeApi::IsZMaszBreiteHoehe(long& widthIndex, long& heightIndex) {
    widthIndex = heightIndex = -1;
    return 0;
}
int CFeApi::IsZMaszBreiteHoehe() { return 0; }
int CFeApi::IsZMaszBreiteFixed() { return 0; }
int CFeApi::IsZMaszHoeheFixed() { return 0; }

int CFeApi::SetRahmenBreite(double) { return 0; }
int CFeApi::SetRahmenDicke(double) { return 0; }
int CFeApi::SetFluegelRahmenBreite(long, double) { return 0; }
int CFeApi::SetFluegelRahmenDicke(long, double) { return 0; }
int CFeApi::SetFluegelUeberschlag(long, double) { return 0; }
int CFeApi::SetFluegelZVersatz(long, double) { return 0; }
int CFeApi::SetSprossenBreite(long, long, double) { return 0; }
int CFeApi::SetSprossenDicke(long, long, double) { return 0; }
int CFeApi::SetFluegelFuellungObjekt(long, const char*) { return 0; }
int CFeApi::SetFluegelFuellungObjektParams(long, int, int) { return 0; }
int CFeApi::SetBeschlagObjekt(long, long, const char*) { return 0; }
int CFeApi::CheckAnschlag() { return -1; }
int CFeApi::SetAnschlag(const eFeApiOeffSeiten&, const eFeApiAnschlagSeiten&) { return -1; }
int CFeApi::SetFluegelAnschlag(long, eFeApiOeffSeiten, eFeApiAnschlagSeiten) { return 0; }
int CFeApi::SetZMaszLaenge(long, double) { return 0; }
int CFeApi::SetZMaszLaengeMitName(long, double) { return 0; }

long CFeApi::Get2DAbschnittInfos(CFeApi2DAbschnittInfo*) { return 0; }
int CFeApi::GetWandOeffnung(const CFeApiWandOeffnungsParameter&, CFeApiPolygon&, double*) { return 0; }
int CFeApi::GetOeffMasze(const CFeApiWandOeffnungsParameter&, double& openingWidth, double& openingHeight,
                         double& windowWidth, double& windowHeight) {
    openingWidth = openingHeight = windowWidth = windowHeight = 0.0;
    return 0;
}
int CFeApi::GetOeffMasze(const CFeApiWandOeffnungsParameter& params, double& openingWidth, double& openingHeight) {
    double w, h;
    return GetOeffMasze(params, openingWidth, openingHeight, w, h);
}
int CFeApi::SetOeffMasze(const CFeApiWandOeffnungsParameter&, double, double, double& windowWidth,
                         double& windowHeight) {
    windowWidth = windowHeight = 0.0;
    return 0;
}
int CFeApi::SetOeffMasze(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight) {
    double w, h;
    return SetOeffMasze(params, openingWidth, openingHeight, w, h);
}
int CFeApi::SetBreiteHoehe(const CFeApiWandOeffnungsParameter&, double, double, double&, double&) { return 0; }
int CFeApi::SetBreiteHoehe(const CFeApiWandOeffnungsParameter& params, double openingWidth, double openingHeight) {
    double w, h;
    return SetBreiteHoehe(params, openingWidth, openingHeight, w, h);
}
int CFeApi::GetFluegelOeffSymbol(long, double&, long&, double**, double**, double**, double**) { return 0; }
int CFeApi::GetFluegelAnimPos(long, double&, double&, double&) { return 0; }

// Plan polygons of btlib's C part and the axes (straight members: rafters, purlins, frame
// members) placed across them. Polygons close implicitly: edge i runs from point i to point i+1,
// the last back to point 0. Angles are in degrees; the tolerance is geo_epsilon unless stated.
#pragma once

struct GEOM2_Punkt {
    double x;
    double y;
    double offset;  // offset of the edge that starts here (0 = none)
    double spare;   // travels with the point
};

struct GEOM2_Polygon {
    int valid;  // 1 once points are allocated
    int count;
    GEOM2_Punkt* points;  // count + 1 zero-filled entries (calloc)
};

struct GEOM2_Achse {
    double x;         // start x
    double y;         // start y
    double length;
    double direction;  // degrees
    double cutStart;   // 90 + direction - direction of the cut line, degrees
    double cutEnd;
};

constexpr int kGeom2MaxCrossings = 50;

extern "C" {

int GEOM2_PolygonAnlegen(int count, GEOM2_Polygon* polygon);
void GEOM2_PolygonFreigeben(GEOM2_Polygon* polygon);
void GEOM2_PolygonInitialisieren(GEOM2_Polygon* polygon);
void GEOM2_PolygonParallelVerschieben(const GEOM2_Polygon* source, GEOM2_Polygon* destination,
                                      double distance, int* error);
void GEOM2_PolygonKantenVerschieben(const GEOM2_Polygon* source, const double* distances,
                                    GEOM2_Polygon* destination, int* error);
int GEOM2_PunktAufRand(double x, double y, const GEOM2_Polygon* polygon, double tolerance);
int GEOM2_PunktInnerhalb(double x, double y, const GEOM2_Polygon* polygon, double tolerance);
int GEOM2_PunktEchtInnerhalb(double x, double y, const GEOM2_Polygon* polygon, double tolerance);
int GEOM2_PunktInnerhalbOderAufRand(double x, double y, const GEOM2_Polygon* polygon,
                                    double tolerance);
int GEOM2_KantenSchneidenSich(const GEOM2_Polygon* a, const GEOM2_Polygon* b, double tolerance);
int GEOM2_PolygoneUeberlappen(const GEOM2_Polygon* a, const GEOM2_Polygon* b, double tolerance);
int GEOM2_PolygonAusdehnung(const GEOM2_Polygon* polygon, double* width, double* height);
int GEOM2_IstAchsenparallelesRechteck(const GEOM2_Polygon* polygon);
double GEOM2_PolygonFlaecheText(const GEOM2_Polygon* polygon, double scale, int length,
                                char* buffer);
int GEOM2_AchseAusZweiPunkten(const double* p, const double* q, GEOM2_Achse* axis);
int GEOM2_SchnittpunktZweierAchsen(const GEOM2_Achse* a1, const GEOM2_Achse* a2, double* point);
int GEOM2_IstPunktAufAchse(const double* point, const GEOM2_Achse* axis, double tolerance);
int GEOM2_AchseAmPolygonSchneiden(int atStart, const GEOM2_Achse* axis, double offset,
                                  const GEOM2_Polygon* polygon, double* out);
int GEOM2_SetzeAchseImPolygon(double x, double y, double direction, const GEOM2_Polygon* polygon,
                              double width, GEOM2_Achse* axis);
int GEOM2_SetzeAchseImPolygonEinfach(double x, double y, double direction,
                                     const GEOM2_Polygon* polygon, double width,
                                     GEOM2_Achse* axis);
void GEOM2_SetzeAchsenImPolygonMitOeffnungen(double x, double y, double direction, int polygonCount,
                                             GEOM2_Polygon** polygons, double width, int capacity,
                                             int* axisCount, GEOM2_Achse** axes);
void GEOM2_AchsenrichtungAngleichen(double* direction, double wanted, double* a, double* b);
void GEOM2_AchsenrichtungAngleichenMitIndex(double* direction, double wanted, double* a, double* b,
                                            int* indexA, int* indexB);

}  // extern "C"

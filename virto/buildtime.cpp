// The compiler's date and time of this build, in a unit of their own: the compiler cache never
// reuses an object that expands them, so no other unit may. Keep it free of includes.
extern const char *const virtoBuildDate;
extern const char *const virtoBuildTime;
const char *const virtoBuildDate = __DATE__;
const char *const virtoBuildTime = __TIME__;

/* The C functions of the component's libraries (libVylActx_safe, libVylActx, libVyl,
 * libVYL_safe, libVYL_unsafe), for a host in C or any language that calls C. Installed as
 * <dalvora/vyl.h>; plain C99, usable from C++.
 *
 * Each function is declared through its type, so that a host that loads a library with
 * dlopen takes every entry point by its name as a pointer of that type:
 *     VylInvokeFunction* invoke;
 *     *(void**)&invoke = dlsym(library, "vylInvoke");
 *
 * Call every function from the thread that made the first object. */
#ifndef DALVORA_VYL_H
#define DALVORA_VYL_H

#ifdef __cplusplus
extern "C" {
#endif

/* What the library exports: these functions and nothing else. */
#if defined(__GNUC__)
#define DALVORA_VYL_EXPORT __attribute__((visibility("default")))
#else
#define DALVORA_VYL_EXPORT
#endif

/* One object of the library: the class or the control. */
typedef struct VylObject VylObject;

/* Called for each event of an object, with the context given at its creation: the event's
 * DISPID, its name and its arguments as UTF-8 texts, numbers in decimal and Booleans as "-1"
 * (True) and "0" (False). */
typedef void (*VylEventHandler)(void* context, int dispid, const char* name, int count, const char* const* arguments);

/* The library's ProgID. */
typedef const char* VylProgIdFunction(void);
/* The library's fixed class identifier. */
typedef const char* VylClsidFunction(void);
/* A new object whose events go to handler (or nowhere when it is NULL). parent: the QWidget*
 * a Qt host places the control on, or NULL; the class ignores it. NULL when the control is
 * asked for in a Qt host without widgets. */
typedef VylObject* VylCreateObjectFunction(void* parent, VylEventHandler handler, void* context);
/* Destroys an object made by vylCreateObject. */
typedef void VylDestroyObjectFunction(VylObject* object);
/* The DISPID of the member of that name in this library; 0 when it has no such member. */
typedef int VylMemberDispidFunction(const char* name);
/* Calls the member of that DISPID with its arguments as texts, in the member's order: 1, or
 * 0 when the library has no such member. result (or NULL) gets its Integer or Boolean result
 * (-1 True), 0 for a member without one. */
typedef int VylInvokeFunction(VylObject* object, int dispid, int count, const char* const* arguments, int* result);
/* Runs the thread's events until one event was raised or the time is up: the number of
 * events raised meanwhile. */
typedef int VylWaitForEventsFunction(int milliseconds);

DALVORA_VYL_EXPORT VylProgIdFunction progIdVYL;
DALVORA_VYL_EXPORT VylClsidFunction clsidVYL;
DALVORA_VYL_EXPORT VylCreateObjectFunction vylCreateObject;
DALVORA_VYL_EXPORT VylDestroyObjectFunction vylDestroyObject;
DALVORA_VYL_EXPORT VylMemberDispidFunction vylMemberDispid;
DALVORA_VYL_EXPORT VylInvokeFunction vylInvoke;
DALVORA_VYL_EXPORT VylWaitForEventsFunction vylWaitForEvents;

#undef DALVORA_VYL_EXPORT

#ifdef __cplusplus
}
#endif

#endif /* DALVORA_VYL_H */

/* A C host of one component library, written from the README alone: it loads the library
 * with dlopen, takes the entry points as the installed header <dalvora/vyl.h> types them,
 * creates the object and prints every event. It reads
 * its orders from its input, one a line, fields separated by tabs:
 *   CALL <member name> <argument>...    invokes the member found by its name
 *   INVOKE <dispid> <argument>...       invokes the member of that DISPID
 *   DISPID <member name>                prints the DISPID of that name
 *   ON <event name> <member name> <argument>...
 *                                       from now on, its handler of that event invokes the
 *                                       member; an argument $1 is the event's first argument
 *   QUIT                                destroys the object and ends
 * and writes, one a line: READY <ProgID> <CLSID>, EVT <dispid> <name> <argument>...,
 * RESULT <ran> <value>, HANDLED <ran> <value> when a handler's call has returned,
 * DISPID <name> <dispid>, or FAILED <what> before it ends with 2. */
#define _POSIX_C_SOURCE 200809L
#include <dlfcn.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <dalvora/vyl.h>

/* The library's entry points, each of the type the header gives it. */
static struct {
    VylProgIdFunction* progId;
    VylClsidFunction* clsid;
    VylCreateObjectFunction* createObject;
    VylDestroyObjectFunction* destroyObject;
    VylMemberDispidFunction* memberDispid;
    VylInvokeFunction* invoke;
    VylWaitForEventsFunction* waitForEvents;
} vyl;

enum { kArgumentsMax = 8 };

/* The member a handler calls, set by ON. */
static struct {
    VylObject* object;
    char line[1024];
    char* event;
    int dispid;
    int count;
    char* arguments[kArgumentsMax];
} reaction;

static void onEvent(void* context, int dispid, const char* name, int count, const char* const* arguments)
{
    int i;
    (void)context;
    printf("EVT\t%d\t%s", dispid, name);
    for (i = 0; i < count; ++i)
        printf("\t%s", arguments[i]);
    printf("\n");
    if (reaction.event && strcmp(reaction.event, name) == 0) {
        const char* given[kArgumentsMax];
        int result = 0;
        int ran;
        for (i = 0; i < reaction.count; ++i)
            given[i] = strcmp(reaction.arguments[i], "$1") == 0 && count > 0 ? arguments[0] : reaction.arguments[i];
        ran = vyl.invoke(reaction.object, reaction.dispid, reaction.count, given, &result);
        printf("HANDLED\t%d\t%d\n", ran, result);
    }
}

static int failed(const char* what)
{
    printf("FAILED %s\n", what);
    return 2;
}

static void* symbol(void* library, const char* name)
{
    void* s = dlsym(library, name);
    if (!s) {
        printf("FAILED dlsym %s\n", name);
        exit(2);
    }
    return s;
}

/* Splits line at its tabs, in place: the number of fields. */
static int split(char* line, char** fields, int max)
{
    int n = 0;
    char* p = line;
    while (n < max) {
        char* tab = strchr(p, '\t');
        fields[n++] = p;
        if (!tab)
            break;
        *tab = '\0';
        p = tab + 1;
    }
    return n;
}

static void order(VylObject* object, char* line)
{
    char* fields[kArgumentsMax + 2];
    const int n = split(line, fields, kArgumentsMax + 2);
    int result = 0;
    int ran;
    if (strcmp(fields[0], "DISPID") == 0 && n == 2) {
        printf("DISPID\t%s\t%d\n", fields[1], vyl.memberDispid(fields[1]));
        return;
    }
    if (strcmp(fields[0], "ON") == 0 && n >= 3) {
        /* The fields point into the line, which the next order overwrites: keep a copy. */
        const size_t length = (size_t)(fields[n - 1] - line) + strlen(fields[n - 1]) + 1;
        int i;
        if (length > sizeof reaction.line) {
            printf("UNKNOWN\tON\n");
            return;
        }
        memcpy(reaction.line, line, length);
        reaction.object = object;
        reaction.event = reaction.line + (fields[1] - line);
        reaction.dispid = vyl.memberDispid(fields[2]);
        reaction.count = n - 3;
        for (i = 0; i < reaction.count; ++i)
            reaction.arguments[i] = reaction.line + (fields[3 + i] - line);
        return;
    }
    if ((strcmp(fields[0], "CALL") == 0 || strcmp(fields[0], "INVOKE") == 0) && n >= 2) {
        const int dispid = strcmp(fields[0], "CALL") == 0 ? vyl.memberDispid(fields[1]) : atoi(fields[1]);
        ran = vyl.invoke(object, dispid, n - 2, (const char* const*)(fields + 2), &result);
        printf("RESULT\t%d\t%d\n", ran, result);
        return;
    }
    printf("UNKNOWN\t%s\n", fields[0]);
}

int main(int argc, char** argv)
{
    void* library;
    VylObject* object;
    static char pending[65536];
    size_t used = 0;
    int open = 1;
    if (argc != 2)
        return failed("usage");
    setvbuf(stdout, NULL, _IONBF, 0);
    library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        printf("FAILED dlopen %s\n", dlerror());
        return 2;
    }
    *(void**)&vyl.progId = symbol(library, "progIdVYL");
    *(void**)&vyl.clsid = symbol(library, "clsidVYL");
    *(void**)&vyl.createObject = symbol(library, "vylCreateObject");
    *(void**)&vyl.destroyObject = symbol(library, "vylDestroyObject");
    *(void**)&vyl.memberDispid = symbol(library, "vylMemberDispid");
    *(void**)&vyl.invoke = symbol(library, "vylInvoke");
    *(void**)&vyl.waitForEvents = symbol(library, "vylWaitForEvents");

    object = vyl.createObject(NULL, onEvent, NULL);
    if (!object)
        return failed("vylCreateObject");
    printf("READY\t%s\t%s\n", vyl.progId(), vyl.clsid());
    while (open) {
        struct pollfd input = {STDIN_FILENO, POLLIN, 0};
        char* end;
        vyl.waitForEvents(20);
        if (poll(&input, 1, 0) > 0) {
            const ssize_t n = read(STDIN_FILENO, pending + used, sizeof pending - 1 - used);
            if (n <= 0)
                break;
            used += (size_t)n;
        }
        /* Every whole line received so far. */
        while (open && (end = memchr(pending, '\n', used)) != NULL) {
            const size_t length = (size_t)(end - pending) + 1;
            *end = '\0';
            if (strcmp(pending, "QUIT") == 0)
                open = 0;
            else
                order(object, pending);
            memmove(pending, pending + length, used - length);
            used -= length;
        }
    }
    vyl.destroyObject(object);
    return 0;
}

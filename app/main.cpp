#include "app/Startup.h"

int main(int argc, char **argv)
{
    return runClipvane(argc, argv);
}

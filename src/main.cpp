#include "ui/Anwendung.h"

int main(int argc, char** argv) { return rudo::Main(argc, argv); }

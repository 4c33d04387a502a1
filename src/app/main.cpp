#include "app/programma.h"

int main(int argc, char* argv[]) { return EseguiAbaco(argc, argv); }

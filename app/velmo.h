// The main module velmo: the data-entry dialog "Prueba".
#pragma once

namespace velmo {

// The program's entry function, called once by the run time after its start-up.
void MAIN();

}  // namespace velmo

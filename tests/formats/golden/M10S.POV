//  POV-Ray
//  This file was generated for POV-Ray 2.2/3.0 by
//  Torvex V1.5
//
//  24.05.1996

//  Made by the Torvex developers

//  Bolt /S M10, L=20.0

#include "M10S.INC"

#declare Head0 = union {
  cone {
    <0, 0, 0>, 8.0000, <0, 0, 5.5349>, 7.6130
  }
  cylinder {
    <0, 0, 0>, <0, 0, 6.0000>, 7.1142
  }
  torus { 7.1142, 0.5000
    rotate x*90
    translate z*5.5000 }
}

#declare Head = difference {
  object {Head0}
  box {
  < -8.1600, -1.2500, 3.5000 >,
  < 8.1600, 1.2500, 6.0100 >
  }
}


#declare Shaft = union {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    texture {
      Thread_Tex
    }
    scale < 5.0000, 5.0000, 19.2500 >
    translate 0.7500*z
  }
  cone {
    <0, 0, 0>, 4.2500, <0, 0, 1>, 5.0000
    scale < 1.0000, 1.0000, 0.7500 >
  }
  translate -20.0000*z
}

#declare M10S= union {
  object { Head }
  object { Shaft }
  texture {
    Chrome_Tex
  }
}

object { M10S }

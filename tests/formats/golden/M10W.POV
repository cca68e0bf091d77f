//  POV-Ray
//  This file was generated for POV-Ray 2.2/3.0 by
//  Torvex V1.5
//
//  24.05.1996

//  Made by the Torvex developers

//  Washer M10

#include "M10W.INC"

#declare Head = 
  cylinder {
    <0, 0, 0>, <0, 0, 2.0000>, 10.5000
}
#declare Hole = 
  cylinder {
    <0, 0, -0.0001>, <0, 0, 2.0002>, 5.2500
}

#declare M10W= difference {
  object { Head }
  object { Hole }
  texture {
    Chrome_Tex
  }
}

object { M10W }

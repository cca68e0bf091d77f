//  POV-Ray
//  This file was generated for POV-Ray 2.2/3.0 by
//  Torvex V1.5
//
//  24.05.1996

//  Made by the Torvex developers

//  Bolt M10, L=35.0

#include "M10B.INC"

#declare HeadCone = object {
  cone {
    <0, 0, 0>, 0.0, <0, 0, 1>, 22.3564
    scale < 1.0000, 1.0000, 12.9075 >
    rotate <180.0, 0.0, 180.0>
    translate  11.9075*z
  }
}

#declare Head0 = intersection {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 9.7168, 9.7168, 6.6000 >
    translate 0.4000*z
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, 180.0>
    translate < 0.0000, -8.5000, 3.5000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, 120.0>
    translate < -7.3612, -4.2500, 3.5000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, 60.0>
    translate < -7.3612, 4.2500, 3.5000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, 0.0>
    translate < 0.0000, 8.5000, 3.5000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, -60.0>
    translate < 7.3612, 4.2500, 3.5000 >
  }
  plane {
    z,0
    scale < 5.0000, 4.0000, 1.0000 >
    rotate <-90.0, 0.0, -120.0>
    translate < 7.3612, -4.2500, 3.5000 >
  }
  object { HeadCone }
}

#declare Head = union {
  object { Head0 }
}

#declare Shaft = union {
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    texture {
      Thread_Tex
    }
    scale < 5.0000, 5.0000, 34.2500 >
    translate 0.7500*z
  }
  cone {
    <0, 0, 0>, 4.2500, <0, 0, 1>, 5.0000
    scale < 1.0000, 1.0000, 0.7500 >
  }
  cylinder {
    <0, 0, 1>, <0, 0, 0>, 1
    scale < 8.5000, 8.5000, 0.4050 >
    translate 35.0000*z
  }
  translate -35.0000*z
}

#declare M10B= union {
  object { Head }
  object { Shaft }
  texture {
    Chrome_Tex
  }
}

object { M10B }
